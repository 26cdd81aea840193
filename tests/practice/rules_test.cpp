/*
 * Checks small rules of the practice screens: which levels each edition is offered, the order in
 * which ticked rows play, which speed a toggle chooses, and where a movie description is cut. The
 * rules are called directly with rows and texts made here, so no app or server is needed.
 */
#include <gtest/gtest.h>

#include "practice/levels/level_picker.h"
#include "practice/listening/tick_order.h"
#include "practice/movies/movie_load_control.h"
#include "practice/playback/playback_menu.h"

namespace velomar {
namespace {

constexpr char kJapanese[] = "jp.quorbex.velomar";
constexpr char kEnglish[] = "en.quorbex.velomar";
constexpr char kVietnamese[] = "vn.quorbex.velomar";

Record Level(int level_seq, const char* open = "Y", const char* special = "0") {
  return {{"level_seq", level_seq},
          {"level_name", "L" + QString::number(level_seq)},
          {"level_open_yn", open},
          {"IsSpecialLevelEnable", special}};
}

std::vector<int> LevelsOffered(const Rows& levels, const LevelFilter& filter,
                               const char* builder_id) {
  std::vector<int> numbers;
  for (const LevelOption& option : OfferedLevels(levels, filter, builder_id))
    numbers.push_back(option.level_seq);
  return numbers;
}

TEST(LevelPickers, EachScreenOffersTheOpenLevelsThatItsEditionAllows) {
  // Level 3 stands last so that the results show the given order being kept, not a sorted one.
  // Level 2 is closed and appears in no result.
  const Rows levels = {Level(1),   Level(2, "N"), Level(99), Level(100),
                       Level(101), Level(102),    Level(3)};
  struct Case {
    const LevelFilter& filter;
    const char* edition;
    std::vector<int> offered;
  };
  // The listening filter adds level 0 at the end. Level 99, whose switch is "0" here, is left to
  // the filter for my words. The Japanese edition loses 102 under the listening filter, and only
  // the English one keeps 100 under the movie filter.
  const Case cases[] = {
      {kListeningLevels, kJapanese, {1, 100, 101, 3, 0}},
      {kListeningLevels, kEnglish, {1, 100, 101, 102, 3, 0}},
      {kListeningLevels, kVietnamese, {1, 100, 101, 102, 3, 0}},
      {kMovieLevels, kJapanese, {1, 101, 3}},
      {kMovieLevels, kEnglish, {1, 100, 101, 102, 3}},
      {kMovieLevels, kVietnamese, {1, 101, 102, 3}},
      {kMyWordsLevels, kJapanese, {1, 99, 100, 101, 102, 3}},
      {kMyWordsLevels, kVietnamese, {1, 99, 100, 101, 102, 3}},
  };
  for (const Case& row : cases) {
    EXPECT_EQ(LevelsOffered(levels, row.filter, row.edition), row.offered) << row.edition;
  }
}

TEST(LevelPickers, TheSpecialLevelNeedsItsSwitchAndNoOpenLevelLeavesLevelZero) {
  const Rows special = {Level(99, "Y", "1"), Level(4, "N")};
  EXPECT_EQ(LevelsOffered(special, kMovieLevels, kEnglish), std::vector{99});
  EXPECT_EQ(LevelsOffered({Level(4, "N")}, kListeningLevels, kEnglish), std::vector{0});
  EXPECT_TRUE(OfferedLevels({Level(4, "N")}, kMovieLevels, kEnglish).empty());

  // A picker that has been given no levels answers 0 for any index, a negative one included.
  LevelPicker picker(kMyWordsLevels);
  EXPECT_EQ(picker.LevelAt(0), 0);
  EXPECT_EQ(picker.LevelAt(-1), 0);
}

TEST(TickOrder, PlaysInTickingOrderWithFreedPlacesTakenLatestFirst) {
  TickOrder ticks;
  ticks.Tick(0, 10);
  ticks.Tick(1, 11);
  ticks.Tick(2, 12);
  // Ticking the same row again must neither add a second entry nor move the first.
  ticks.Tick(2, 12);
  EXPECT_EQ(ticks.Joined(), "10,11,12");
  EXPECT_FALSE(ticks.OnlyRow());

  // Unticking 10 and then 11 frees the first and second places, and the unknown 99 changes
  // nothing. The place freed last is filled first, so 13 takes the second place and 14 the first,
  // which gives "14,13,12".
  ticks.Untick(10);
  ticks.Untick(11);
  ticks.Untick(99);
  EXPECT_EQ(ticks.OnlyRow(), 2);
  ticks.Tick(3, 13);
  ticks.Tick(4, 14);
  EXPECT_EQ(ticks.Joined(), "14,13,12");
  EXPECT_EQ(ticks.Count(), 3);

  ticks.Clear();
  EXPECT_TRUE(ticks.IsEmpty());
  EXPECT_EQ(ticks.Joined(), "");
}

TEST(PlaybackMenu, EitherSpeedToggleDecidesTheSpeed) {
  // Switching one toggle off chooses the other's speed, so both toggles of a pair lead to the same
  // answer whichever reports first.
  EXPECT_EQ(SpeedChosenBy("SpeedNormal", true), Speed::Normal);
  EXPECT_EQ(SpeedChosenBy("SpeedNormal", false), Speed::Slow);
  EXPECT_EQ(SpeedChosenBy("SpeedSlow", true), Speed::Slow);
  EXPECT_EQ(SpeedChosenBy("SpeedSlow", false), Speed::Normal);
}

TEST(Movies, ADescriptionIsCutAfterFiftyCharactersOfWhatItShows) {
  const QString fifty(50, 'a');
  EXPECT_EQ(ShortDescription(fifty), fifty);
  EXPECT_EQ(ShortDescription(fifty + "b"), fifty + "...");
  // Each break counts once it is one character; a dropped return counts for nothing.
  EXPECT_EQ(ShortDescription(QString(48, 'a') + "\\r\\nbc"), QString(48, 'a') + "\nb...");
  EXPECT_EQ(ShortDescription(""), "");
}

}  // namespace
}  // namespace velomar
