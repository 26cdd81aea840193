/*
 * Drives the video list in every edition by taps and level choices, then checks the screen, the
 * scene's name and the requests that the app sent. OpenVideos comes first in each test, because it
 * loads the level that the later steps build on. Answer puts a canned reply on one path, and
 * emptying stand_in lets the real server reply again.
 */
#include "core/settings/app_const.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

constexpr char kListPath[] = "/movie/get/list";
constexpr char kDetailPath[] = "/slide3/get/info";

class Movies : public EditionJourney {
 protected:
  void OpenVideos(const Phone& phone) {
    // Past the first level, so that the picker offers two levels in every edition.
    EnterAsRegular(phone, 7);
    Tap("btnMovie");
    WaitFor("MovieItem0");
  }

  // Counts LandscapeLeft alone, so a false result means that this orientation was left, not that
  // the screen stands upright.
  static bool IsLandscape() {
    return Screen::CurrentOrientation() == Screen::Orientation::LandscapeLeft;
  }
};

TEST_P(Movies, AVideoOpensOnceAndPlaysInLandscapeUntilClosed) {
  OpenVideos(GetParam());
  const QString title = Text("MovieItem1/slide_title");
  Tap("MovieItem1");
  EXPECT_EQ(Text("MovieDetailView/SlideTitle"), title);
  Tap("MovieDetailView/btnBack");
  EXPECT_FALSE(Sees("MovieDetailView/SlideTitle"));
  Tap("MovieItem1");
  // Counted after the second opening: two taps on the same row make one request, so the second
  // detail comes from what the first one fetched.
  EXPECT_EQ(http().BodiesSentTo(kDetailPath).size(), 1);

  Tap("btnYoutube");
  Wait(2);
  EXPECT_TRUE(IsLandscape());
  WaitFor("btnWebClose");
  Tap("btnWebClose");
  EXPECT_FALSE(IsLandscape());
  EXPECT_FALSE(Sees("LoadingView"));
  EXPECT_TRUE(Sees("MovieDetailView/SlideTitle"));

  // The back key during a video ends it and closes the detail; once more, it leaves.
  Tap("btnYoutube");
  WaitFor("btnWebClose");
  Back();
  EXPECT_FALSE(IsLandscape());
  EXPECT_FALSE(Sees("btnWebClose") || Sees("MovieDetailView/SlideTitle") || Sees("LoadingView"));
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
}

TEST_P(Movies, TheChannelButtonOpensTheLevelsChannel) {
  OpenVideos(GetParam());
  Tap("MovieItem0");
  Tap("btnChannnel");
  ASSERT_EQ(app().opened_addresses().size(), 1);
  EXPECT_EQ(app().opened_addresses().front(), AppConst->GetYouTubeChannel("1"));
}

// On every shape the banner meets the tab bar, with no empty band between them.
TEST_P(Movies, TheBannerFillsTheRoomBelowTheTabBar) {
  OpenVideos(GetParam());
  WaitFor("TestBanner");
  // QRectF::top() is the smaller y, and y grows upwards here, so top() is an element's lower edge.
  // A banner 150 high spans 0 to 150, and the bar must then start between 149 and 151.
  EXPECT_NEAR(At("BottomMenu").ScreenRect().top(), At("TestBanner").ScreenRect().bottom(), 1);
  EXPECT_EQ(At("TestBanner").ScreenRect().top(), 0);
}

TEST_P(Movies, ALevelSeenWithinTheHourIsDrawnWithoutARequest) {
  OpenVideos(GetParam());
  auto& levels = *At("LevelDropdown").Get<Dropdown>();
  ASSERT_GE(levels.Options().size(), 2);
  levels.SetValue(1);
  Wait(1);
  // Level 0 was fetched by OpenVideos and level 1 just now, so going back to 0 must leave the
  // count at two requests.
  levels.SetValue(0);
  Wait(1);
  const Rows bodies = http().BodiesSentTo(kListPath);
  ASSERT_EQ(bodies.size(), 2);
  EXPECT_NE(bodies[0].Number("level_seq"), bodies[1].Number("level_seq"));
  EXPECT_TRUE(Sees("MovieItem0"));
}

TEST_P(Movies, ARefusedOrEmptyDetailLeavesTheDetailClosedAndNoOtherVideoInItsPlace) {
  OpenVideos(GetParam());
  Tap("MovieItem0");
  const QString first = Text("MovieDetailView/SlideTitle");
  Tap("MovieDetailView/btnBack");

  for (const char* reply : {R"({"result":"-1"})", R"({"result":"OK","data":[]})"}) {
    http().Answer(kDetailPath, JsonReply(reply));
    Tap("MovieItem1");
    EXPECT_FALSE(Sees("MovieDetailView/SlideTitle"));
    EXPECT_FALSE(Sees("LoadingView"));
    http().stand_in = {};
  }
  // A failed video is asked for again, and then shown.
  Tap("MovieItem1");
  EXPECT_TRUE(Sees("MovieDetailView/SlideTitle"));
  EXPECT_NE(Text("MovieDetailView/SlideTitle"), first);
}

TEST_P(Movies, ARefusedListLeavesNoLoadingViewAndAFailedOneTheErrorScene) {
  OpenVideos(GetParam());
  auto& levels = *At("LevelDropdown").Get<Dropdown>();
  http().Answer(kListPath, JsonReply(R"({"result":"-1"})"));
  levels.SetValue(1);
  Wait(1);
  EXPECT_FALSE(Sees("LoadingView"));
  EXPECT_TRUE(Sees("MovieItem0"));
  http().stand_in = {};
  http().Answer(kListPath, JsonReply("{}", 500));
  // Level 0 is held since OpenVideos, so choosing it does not meet the 500 and the scene stays.
  // Level 1 was refused and not kept, so choosing it again sends a request and fails.
  levels.SetValue(0);
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "8_movie");
  levels.SetValue(1);
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "9_error");
}

INSTANTIATE_TEST_SUITE_P(, Movies, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
