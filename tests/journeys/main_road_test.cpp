// A learner's road from the level map to a cleared stage, by taps against the real server.
#include "core/cache/server_data_collection.h"
#include "core/prefs/preferences.h"
#include "lesson/page/page_view.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "quiz/score/quiz_result_view_control.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// The first stage and its steps, as the starter course writes them.
constexpr char kFirstStage[] = "Stage_ChildInstance4";
constexpr int kFirstStageSeq = 4;
constexpr int kStepsBeforePractice = 3;
constexpr int kFirstStageBonus = 10;
// The ways on from the views that follow a cleared stage.
constexpr const char* kClearButtons[] = {"WindowMyStageStatus/btnClose",
                                         "StageCoinResultView/btnNextStage",
                                         "StageCompleteView/btnNextStage"};

class MainRoad : public EditionJourney {
 protected:
  // Saves the screen for a look, when VELOMAR_SHOTS names a folder.
  void Shot(const QString& name) const {
    const QString folder = qEnvironmentVariable("VELOMAR_SHOTS");
    if (!folder.isEmpty())
      Screen::Capture(folder + "/" + GetParam().edition + "-" + QString(name).replace("/", "-") +
                      ".png");
  }

  // The page that the player stands on.
  PageView* CurrentPage() const {
    for (Element* page : Scene::FindTagged("ActiveSlide")) {
      auto* view = page->Get<PageView>();
      if (view != nullptr && view->IsCurrent()) return view;
    }
    return nullptr;
  }
  PageView& Page() const {
    if (PageView* page = CurrentPage()) return *page;
    ADD_FAILURE() << "No page is current";
    throw std::runtime_error("no page");
  }
  bool SeesOnPage(const QString& name) const {
    return CurrentPage() != nullptr && Sees(PagePath() + "/" + name);
  }
  QString PagePath() const { return Page().Self().Name(); }
  QString PageNumber() const { return Text(PagePath() + "/QuizNo"); }

  // The number of the box that holds the right answer, from the page's own record.
  QString RightBox() const {
    const PageView& page = Page();
    return GetSlideDataFromCache(page.step_seq).at(page.this_slide_count).Id("slide_answer");
  }
  QString WrongBox() const { return RightBox() == "1" ? "2" : "1"; }

  void Choose(const QString& box) {
    Tap(PagePath() + "/SelectBox" + box);
    Wait(3);
  }

  void OpenStep(int index) {
    SwipeToStep(index);
    Tap(QString("Step%1/btnStart").arg(index));
    Wait(2);
  }

  void OpenFirstStage() {
    Tap("LevelInfoItem1/LevelImage");
    EXPECT_EQ(Scene::ActiveName(), "6_study");
    Tap(kFirstStage);
  }
};

TEST_P(MainRoad, ANewLearnerPagesALessonByButtonAndSwipe) {
  Enter(GetParam());
  OpenFirstStage();
  EXPECT_EQ(Text("StageDetailView/StepNo"), "1/5");
  OpenStep(0);

  const QString first = PagePath();
  Tap(first + "/RightButton");
  const QString second = PagePath();
  EXPECT_NE(second, first);
  ExpectPageAtRest();
  SwipeRight();
  Wait(1);
  EXPECT_EQ(PagePath(), first);
  ExpectPageAtRest();
  // One long stroke turns one page, not two.
  SwipeLeft();
  Wait(1);
  EXPECT_EQ(PagePath(), second);
  ExpectPageAtRest();

  for (int page = 0; page < 20 && !Sees("StepCompleteView/btnNextStage"); ++page) {
    Tap(PagePath() + "/RightButton");
    Wait(1);
  }
  EXPECT_TRUE(Sees("StepCompleteView/Done"));
  // Taps that land on the view are counted: apart, as one; in quick succession, as a double tap.
  const auto* latch = Scene::Object("StepCompleteView").Get<quiz_double_click_check>();
  ASSERT_NE(latch, nullptr);
  Tap("StepCompleteView/Done");
  Wait(1);
  app().Tap("StepCompleteView/Done");
  EXPECT_EQ(latch->ClickCount, 1);
  app().Tap("StepCompleteView/Done");
  EXPECT_EQ(latch->ClickCount, 2);
  Tap("StepCompleteView/btnNextStage");
  Wait(3);
  ASSERT_THAT(http().BodiesSentTo("/step/complete/info"), testing::SizeIs(1));
  EXPECT_EQ(http().BodiesSentTo("/step/complete/info")[0].Text("step_seq"), "401");
  EXPECT_TRUE(Sees("Step1/btnStart"));
}

TEST_P(MainRoad, TheLastIslandsScrollClearOfTheButtonsOverTheMap) {
  EnterAsRegular(GetParam(), 1);
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  for (int stroke = 0; stroke < 8; ++stroke) {
    app().Swipe(middle + QPointF(0, 500), middle - QPointF(0, 500));
    Wait(1);
  }
  for (const char* slot : {"LevelInfoItem10", "LevelInfoItem11"}) {
    const QRectF place = At(slot).ScreenRect();
    for (const char* above : {"btnContinue", "btnDailyVelomar", "btnShare", "BannerImageParent",
                              "BottomMenu/btnStudy"}) {
      const Element* button = app().Find(above);
      if (button != nullptr && !button->ScreenRect().isEmpty()) {
        EXPECT_FALSE(place.intersects(button->ScreenRect())) << slot << " under " << above;
      }
    }
  }
}

// A test without one right answer scores 0, and the score view shows no trophy and no rays.
TEST_P(MainRoad, NoRightAnswerEarnsNoTrophy) {
  Enter(GetParam());
  Staff({"finish-steps", "newest", QString::number(kFirstStageSeq),
         QString::number(kStepsBeforePractice + 1)});
  Enter(GetParam());
  CloseGreetings();
  OpenFirstStage();
  OpenStep(kStepsBeforePractice + 1);
  for (int question = 0; question < 12 && SeesOnPage("btnConfirm"); ++question) {
    Tap(PagePath() + "/SelectBox" + WrongBox());
    Tap(PagePath() + "/btnConfirm");
    Wait(2);
  }
  WaitFor("QuizResultView/btnClose");
  EXPECT_TRUE(Text("QuizResultView/Score").startsWith("0"));
  EXPECT_FALSE(Sees("QuizResultView/ScoreRays"));
  EXPECT_NE(At("QuizResultView/ScoreMascot").Sprite(), "Mascot/trophy");
}

TEST_P(MainRoad, PracticeForgivesAndTheTestClearsTheStageForItsBonus) {
  Enter(GetParam());
  Staff({"finish-steps", "newest", QString::number(kFirstStageSeq),
         QString::number(kStepsBeforePractice)});
  Enter(GetParam());
  CloseGreetings();
  const int coins_before = GetUserTotalCoin().toInt();
  OpenFirstStage();
  OpenStep(kStepsBeforePractice);

  // Practice: a wrong answer shows its toast and leaves the page for another try.
  const QString first = PageNumber();
  Tap(PagePath() + "/SelectBox" + WrongBox());
  EXPECT_TRUE(Sees("QuizFailView"));
  Wait(3);
  EXPECT_EQ(PageNumber(), first);
  Tap(PagePath() + "/SelectBox" + RightBox());
  EXPECT_TRUE(Sees("QuizSuccessView"));
  Wait(3);
  EXPECT_NE(PageNumber(), first);
  // Practice reports right answers alone.
  EXPECT_THAT(http().BodiesSentTo("/quiz/complete/fail"), testing::IsEmpty());

  // The page answered wrong comes round again at the end, once it is answered right.
  for (int page = 0; page < 12 && SeesOnPage("SelectBox1"); ++page) Choose(RightBox());
  EXPECT_GE(http().BodiesSentTo("/quiz/complete/success").size(), 6);

  // The test: choose, then confirm; nothing is told until the score.
  if (Sees("StepCompleteView/btnNextStage")) Tap("StepCompleteView/btnNextStage");
  Wait(3);
  if (!SeesOnPage("btnConfirm")) OpenStep(kStepsBeforePractice + 1);
  int questions = 0;
  constexpr int kMissed = 9;
  for (; questions < 12 && SeesOnPage("btnConfirm"); ++questions) {
    Tap(PagePath() + "/SelectBox" + (questions == kMissed ? WrongBox() : RightBox()));
    EXPECT_FALSE(Sees("QuizSuccessView"));
    Tap(PagePath() + "/btnConfirm");
    Wait(2);
  }
  EXPECT_EQ(questions, 10);

  // The score view: one in ten missed, so the fifth star falls, and the way on opens later.
  WaitFor("QuizResultView/btnClose");
  EXPECT_TRUE(Text("QuizResultView/Score").startsWith("90"));
  EXPECT_EQ(Text("QuizResultView/ResultText"), Message("M043"));
  Shot("score");
  EXPECT_LT(At("QuizResultView/Star5").Position().y(),
            At("QuizResultView/Star4").Position().y() - 300);
  Tap("QuizResultView/btnClose");
  EXPECT_TRUE(Sees("QuizResultView/Score"));
  Wait(5);
  Tap("QuizResultView/btnClose");
  Wait(2);
  Shot("after-score");

  // Then the coin bonus of a first clear, and back to the stages.
  for (int view = 0; view < 4 && !Sees(kFirstStage); ++view) {
    const auto way_on = [&] {
      return std::ranges::find_if(kClearButtons, [&](const char* name) { return Sees(name); });
    };
    for (int second = 0; second < 8 && way_on() == std::end(kClearButtons); ++second) Wait(1);
    ASSERT_NE(way_on(), std::end(kClearButtons)) << "A dead end after the score";
    Shot(*way_on());
    Tap(*way_on());
    Wait(3);
  }
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins_before + kFirstStageBonus);

  // Everything is remembered after a restart.
  Enter(GetParam());
  CloseGreetings();
  Tap("LevelInfoItem1/LevelImage");
  EXPECT_NE(Text(QString(kFirstStage) + "/ProgressStatus"), Message("048"));
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins_before + kFirstStageBonus);
}

TEST_P(MainRoad, ALongQuizCheersHalfwayAndTheNextStepComesAfterAnAd) {
  EnterAsRegular(GetParam(), 1);
  Tap("LevelInfoItem1/LevelImage");
  Tap("Stage_ChildInstance5");
  OpenStep(0);
  for (int page = 0; page < 20 && !Sees("StepCompleteView/btnNextStage"); ++page) {
    Tap(PagePath() + "/RightButton");
    Wait(1);
  }
  // The first stage shows no advertisement; this one does, and then the next step's card.
  Tap("StepCompleteView/btnNextStage");
  WaitFor("TestAd/btnAdClose");
  Tap("TestAd/btnAdClose");
  Wait(2);
  EXPECT_TRUE(Sees("Step1/btnStart"));

  Staff({"finish-steps", "newest", "5", "2"});
  EnterAsRegular(GetParam(), 0);
  Tap("LevelInfoItem1/LevelImage");
  Tap("Stage_ChildInstance5");
  OpenStep(2);
  bool cheered = false;
  for (int page = 0; page < 12 && SeesOnPage("SelectBox1"); ++page) {
    Tap(PagePath() + "/SelectBox" + RightBox());
    for (int tick = 0; tick < 20 && !cheered; ++tick) {
      cheered = Sees("WindowInterCheerup/Message");
      if (cheered) Shot("cheerup");
      Wait(0.2);
    }
    Wait(3);
  }
  EXPECT_TRUE(cheered);
  EXPECT_FALSE(Sees("WindowInterCheerup"));
}

TEST_P(MainRoad, AClearedTestIsReviewedWithToastsAndEndsWithoutAClear) {
  EnterAsRegular(GetParam(), 1);
  Tap("LevelInfoItem1/LevelImage");
  Tap(kFirstStage);
  OpenStep(kStepsBeforePractice + 1);
  // Review judges at once, as practice does, and sends nothing.
  Tap(PagePath() + "/SelectBox" + WrongBox());
  EXPECT_TRUE(Sees("QuizFailView"));
  Wait(3);
  Tap(PagePath() + "/SelectBox" + RightBox());
  EXPECT_TRUE(Sees("QuizSuccessView"));
  Wait(3);
  EXPECT_THAT(http().BodiesSentTo("/quiz/complete/fail"), testing::IsEmpty());

  // Played through again, the stage cheers the learner on and leads back to the stage list, with
  // no clear view, as nothing new was cleared.
  for (int page = 0; page < 12 && !Sees("WindowMyStageStatus/btnClose"); ++page) {
    if (SeesOnPage("SelectBox1")) Choose(RightBox());
  }
  Tap("WindowMyStageStatus/btnClose");
  Wait(3);
  EXPECT_FALSE(Sees("StageCompleteView/btnNextStage"));
  EXPECT_FALSE(Sees("StageCoinResultView/btnNextStage"));
  EXPECT_TRUE(Sees(kFirstStage));
  EXPECT_THAT(http().BodiesSentTo("/quiz/complete/fail"), testing::IsEmpty());
}

TEST_P(MainRoad, AStageIsBoughtWithCoinsOnlyWhenThereAreEnough) {
  constexpr int kHangulStages = 7;
  constexpr int kCafePrice = 20;
  const QString card = "Stage_ChildInstance16";
  EnterAsRegular(GetParam(), kHangulStages);
  const int coins = GetUserTotalCoin().toInt();
  ASSERT_GE(coins, kCafePrice);
  Tap("LevelInfoItem2/LevelImage");

  // The server's word decides: too few coins leads towards the shop, and nothing is bought.
  http().Answer("/user/buy/gameitem", JsonReply(R"({"result":"-2"})"));
  Tap(card);
  Tap("WindowBuyStagePopUp/btnOK");
  EXPECT_TRUE(Sees("WindowCoinRemainErrorPopUp"));
  Tap("WindowCoinRemainErrorPopUp/btnClose");
  // The back key closes the shop that the window leads to, and leaves the learner with the stages.
  Tap(card);
  Tap("WindowBuyStagePopUp/btnOK");
  Tap("WindowCoinRemainErrorPopUp/btnShop");
  WaitFor("CoinItemFree");
  Back();
  EXPECT_FALSE(Sees("CoinItemFree"));
  EXPECT_EQ(Scene::ActiveName(), "6_study");
  EXPECT_TRUE(Sees(card));
  http().Restore();

  Tap(card);
  Shot("buy-stage");
  Tap("WindowBuyStagePopUp/btnOK");
  DismissMessage("M007");
  Wait(2);
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins - kCafePrice);
  EXPECT_FALSE(Sees(card + "/CoinBlock"));
  Tap(card);
  EXPECT_TRUE(Sees("Step0/btnStart"));

  // Bought once: after a restart it is open and costs nothing more.
  EnterAsRegular(GetParam(), 0);
  Tap("LevelInfoItem2/LevelImage");
  Tap(card);
  EXPECT_TRUE(Sees("Step0/btnStart"));
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins - kCafePrice);
}

TEST_P(MainRoad, TheFourthClearedStageAsksHowTheLearnerLikesTheApp) {
  // Three stages are cleared; the fourth, the consonants, waits for its quiz.
  Enter(GetParam());
  Staff({"clear-stages", "newest", "1"});
  Staff({"finish-steps", "newest", "6", "4"});
  Staff({"finish-steps", "newest", "7", "4"});
  Staff({"finish-steps", "newest", "5", "2"});
  EnterAsRegular(GetParam(), 0);
  Tap("LevelInfoItem1/LevelImage");
  Tap("Stage_ChildInstance5");
  OpenStep(2);
  const auto way_on = [&] {
    return std::ranges::find_if(kClearButtons, [&](const char* name) { return Sees(name); });
  };
  // Halfway, a cheer-up takes the screen for a moment.
  for (int tick = 0; tick < 40 && way_on() == std::end(kClearButtons); ++tick) {
    SeesOnPage("SelectBox1") ? Choose(RightBox()) : Wait(1);
  }

  for (int view = 0; view < 4 && !Sees("WindowReviewPopup1/btnOK"); ++view) {
    for (int second = 0; second < 8 && way_on() == std::end(kClearButtons); ++second) Wait(1);
    ASSERT_NE(way_on(), std::end(kClearButtons)) << "No review request after the clear";
    Tap(*way_on());
    Wait(3);
  }
  Shot("review");
  Tap("WindowReviewPopup1/btnOK");
  Tap("WindowReviewPopup2/btnLater");
  EXPECT_EQ(GetReviewPopup1(), "0");
  EXPECT_TRUE(Sees("Stage_ChildInstance5"));
  EXPECT_THAT(app().opened_addresses(), testing::IsEmpty());
}

TEST_P(MainRoad, AStepWhosePagesCannotBeHadIsNeitherOpenedNorReported) {
  Enter(GetParam());
  OpenFirstStage();
  for (const char* reply :
       {R"({"result":"-1"})", R"({"result":"OK"})", R"({"result":"OK","data":{}})"}) {
    http().Answer("/slide/get/list", JsonReply(reply));
    Tap("Step0/btnStart");
    Wait(1);
    DismissMessage("E001");
    http().Restore();
    EXPECT_TRUE(Sees("Step0/btnStart")) << reply;
    EXPECT_FALSE(Sees("StepCompleteView/btnNextStage")) << reply;
  }
  EXPECT_THAT(http().BodiesSentTo("/step/complete/info"), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
