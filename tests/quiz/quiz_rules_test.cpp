/*
 * Checks the arithmetic behind two quizzes: how a picked letter joins one or two given ones into a
 * syllable and where the letters stand, and how word bubbles fill rows and a built sentence is
 * compared. The layouts come back as plain coordinates, so they are compared as numbers without
 * drawing anything. In these coordinates y grows upwards: a final consonant, written at the
 * bottom, has a negative y.
 */
#include <gtest/gtest.h>

#include "core/text/hangul.h"
#include "quiz/compose/syllable_layout.h"
#include "quiz/sentence/sentence_quiz.h"
#include "tests/support/qt_test.h"

namespace velomar {
namespace {

using enum Gapped;

// What a pick gives, and where the three letters then stand, as the composition quiz lays them.
struct Composed {
  QString syllable;
  std::map<Gapped, QPointF> places;
};

// Chains the quiz's own steps: the position and the presence of a second given letter decide which
// letter is initial, medial or final, the letters are joined, and the finished syllable decides
// the places. An unknown position gives an empty result.
Composed Compose(const QString& position, const QString& given1, const QString& given2,
                 const QString& pick) {
  const std::optional<SyllableRoles> roles = RolesAt(position, !given2.isEmpty());
  if (!roles) return {};
  // A role without a letter becomes an empty text, which is how a syllable without a final
  // consonant is joined.
  const auto text = [&](std::optional<Gapped> letter) {
    if (!letter) return QString();
    return *letter == Given1 ? given1 : *letter == Given2 ? given2 : pick;
  };
  Composed composed{
      CommonUtility::HangulConcate(text(roles->initial), text(roles->medial), text(roles->final))};
  // Letters that do not join give an empty text, whose first character must not be read below.
  if (composed.syllable.isEmpty()) return composed;
  int initial = 0, medial = 0, final = 0;
  // The syllable is taken apart again because the places depend on its vowel, which may stand
  // beside or below the initial, and on whether it has a final consonant.
  CommonUtility::GetChracterNumber(composed.syllable[0], initial, medial, final);
  const SyllablePlaces places = PlacesOf(CommonUtility::IsCenterCharacter(medial), final != 0);
  composed.places[roles->initial] = places.initial;
  composed.places[roles->medial] = places.medial;
  if (roles->final) composed.places[*roles->final] = places.final;
  return composed;
}

TEST(CompositionQuiz, EachConnectPositionComposesAndPlacesTheLetters) {
  struct Case {
    const char* position;
    const char* given1;
    const char* given2;
    const char* pick;
    const char* syllable;
    std::map<Gapped, QPointF> places;
  };
  // At position "2" the pick is the final consonant when a second letter is given, as in 간, and
  // the vowel when none is, as in 회. At "4" the pick must be a vowel, so ㄴ joins to nothing, and
  // "5" has no roles at all.
  const Case cases[] = {
      {"2", "ㄱ", "ㅏ", "ㄴ", "간", {{Given1, {-80, 50}}, {Given2, {80, 50}}, {Picked, {0, -130}}}},
      {"4", "ㄱ", "", "ㅏ", "가", {{Given1, {-80, 0}}, {Picked, {80, 0}}}},
      {"1", "ㅗ", "", "ㄱ", "고", {{Picked, {0, 50}}, {Given1, {0, -80}}}},
      {"2", "ㅁ", "ㅜ", "ㄹ", "물", {{Given1, {0, 130}}, {Given2, {0, 0}}, {Picked, {0, -130}}}},
      {"3", "ㅐ", "ㄱ", "ㅊ", "책", {{Picked, {-80, 50}}, {Given1, {80, 50}}, {Given2, {0, -130}}}},
      {"4", "ㄱ", "ㅁ", "ㅣ", "김", {{Given1, {-80, 50}}, {Picked, {80, 50}}, {Given2, {0, -130}}}},
      // A compound vowel made with ㅗ is written below the initial.
      {"2", "ㅎ", "", "ㅚ", "회", {{Given1, {0, 50}}, {Picked, {0, -80}}}},
      {"4", "ㄱ", "", "ㄴ", "", {}},
      {"5", "ㄱ", "", "ㅏ", "", {}}};
  for (const Case& test : cases) {
    const Composed composed = Compose(test.position, test.given1, test.given2, test.pick);
    EXPECT_EQ(composed.syllable, QString(test.syllable)) << test.position << " " << test.pick;
    EXPECT_EQ(composed.places, test.places) << test.position << " " << test.pick;
  }
}

TEST(CompositionQuiz, TheGivenLettersStandRoundTheSlotBeforeThePick) {
  const GapLayout above = LayoutBeforePick("1", "");
  EXPECT_EQ(above.given1, QPointF(0, -190));
  EXPECT_EQ(above.slot, QPointF(0, 50));
  EXPECT_FALSE(above.shows_given2);
  // A given ㅇ is placed but not shown in this position.
  EXPECT_FALSE(LayoutBeforePick("1", "ㅇ").shows_given1);

  // The same position is laid out differently by its vowel: ㅜ stands under the initial and brings
  // a place for the reading, while ㅏ stands beside it and leaves the reading unset.
  const GapLayout under_vowel = LayoutBeforePick("2", "ㅜ");
  EXPECT_EQ(under_vowel.reading, QPointF(0, 210));
  EXPECT_EQ(under_vowel.given1, QPointF(0, 110));
  EXPECT_EQ(under_vowel.given2, QPointF(0, 20));
  EXPECT_EQ(under_vowel.slot, QPointF(0, -130));
  const GapLayout beside_vowel = LayoutBeforePick("2", "ㅏ");
  EXPECT_EQ(beside_vowel.reading, std::nullopt);
  EXPECT_EQ(beside_vowel.given1, QPointF(-70, 50));
  EXPECT_EQ(beside_vowel.given2, QPointF(80, 50));

  EXPECT_EQ(LayoutBeforePick("3", "").slot, QPointF(-100, 0));
  EXPECT_EQ(LayoutBeforePick("4", "ㄱ").given2, QPointF(0, -150));
  const GapLayout unknown = LayoutBeforePick("", "");
  EXPECT_FALSE(unknown.given1 || unknown.given2 || unknown.slot);
}

TEST(CompositionQuiz, TheLettersTakeRowsOfThree) {
  // Each row is 195 high, and no letters still take one row. Five letters need two rows, 390, and
  // twelve need four, 780.
  EXPECT_EQ(LetterRowsHeight(0), 195);
  EXPECT_EQ(LetterRowsHeight(3), 195);
  EXPECT_EQ(LetterRowsHeight(5), 390);
  EXPECT_EQ(LetterRowsHeight(12), 780);
}

TEST(SentenceQuiz, BubblesFlowIntoRowsFromTheLeft) {
  // A bubble is 90 wide per character, with 50 between bubbles. The second starts at 35 + 360 + 50
  // = 445. The third would reach 855 + 270 = 1125, so it starts the next row, 180 lower.
  const qsizetype three_words[] = {4, 4, 3};
  const BubbleRows rows = FlowBubbles(three_words);
  ASSERT_EQ(rows.places.size(), 3);
  EXPECT_EQ(rows.places[0].x, 35);
  EXPECT_EQ(rows.places[0].y, 390);
  EXPECT_EQ(rows.places[0].width, 360);
  EXPECT_EQ(rows.places[1].x, 445);
  EXPECT_EQ(rows.places[2].x, 35);
  EXPECT_EQ(rows.places[2].y, 210);
  EXPECT_EQ(rows.places[2].width, 270);
  EXPECT_EQ(rows.last_row, 1);

  // 35 + 450 + 50 + 360 reaches 895, within the row.
  const qsizetype to_the_edge[] = {5, 4};
  EXPECT_EQ(FlowBubbles(to_the_edge).last_row, 0);

  // A missing word takes no room; a word too long for any row starts one of its own.
  const qsizetype gaps_and_long[] = {2, 0, 2, 10, 1};
  // The empty word adds neither width nor gap, so the third starts at 35 + 180 + 50 = 265. The ten
  // characters are 900 wide and fill the second row, which pushes the last word to the third, at
  // 30.
  const BubbleRows odd = FlowBubbles(gaps_and_long);
  EXPECT_EQ(odd.places[2].x, 265);
  EXPECT_EQ(odd.places[3].x, 35);
  EXPECT_EQ(odd.places[3].y, 210);
  EXPECT_EQ(odd.places[4].y, 30);
  EXPECT_EQ(odd.last_row, 2);
}

TEST(SentenceQuiz, BlanksDoNotCountButTheOrderDoes) {
  EXPECT_TRUE(IsSameSentence("안녕히 가세요 ", "안녕히 가세요"));
  EXPECT_TRUE(IsSameSentence("안녕히 가세요 ", "안녕히가세요"));
  EXPECT_FALSE(IsSameSentence("가세요 안녕히 ", "안녕히 가세요"));
  // A sentence that is only begun is not the same, even though its words so far are right.
  EXPECT_FALSE(IsSameSentence("안녕히 ", "안녕히 가세요"));
}

}  // namespace
}  // namespace velomar
