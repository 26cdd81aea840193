// A learner's road from the level map to a cleared stage, by taps against the real server.
#include "core/cache/server_data_collection.h"
#include "core/prefs/preferences.h"
#include "lesson/page/page_view.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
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
    const QString button = QString("Step%1/btnStart").arg(index);
    for (int swipe = 0; swipe < index && !Sees(button); ++swipe) {
      SwipeLeft();
      Wait(1);
    }
    Tap(button);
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
  SwipeRight();
  Wait(1);
  EXPECT_EQ(PagePath(), first);
  // One long stroke turns one page, not two.
  SwipeLeft();
  Wait(1);
  EXPECT_EQ(PagePath(), second);

  for (int page = 0; page < 20 && !Sees("StepCompleteView/btnNextStage"); ++page) {
    Tap(PagePath() + "/RightButton");
    Wait(1);
  }
  EXPECT_TRUE(Sees("StepCompleteView/Done"));
  Tap("StepCompleteView/btnNextStage");
  Wait(3);
  ASSERT_THAT(http().BodiesSentTo("/step/complete/info"), testing::SizeIs(1));
  EXPECT_EQ(http().BodiesSentTo("/step/complete/info")[0].Text("step_seq"), "401");
  EXPECT_TRUE(Sees("Step1/btnStart"));
}

TEST_P(MainRoad, PracticeForgivesAndTheTestClearsTheStageForItsBonus) {
  Enter(GetParam());
  Staff({"finish-steps", "newest", QString::number(kFirstStageSeq),
         QString::number(kStepsBeforePractice)});
  Enter(GetParam());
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
  Tap("LevelInfoItem1/LevelImage");
  EXPECT_NE(Text(QString(kFirstStage) + "/ProgressStatus"), Message("048"));
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins_before + kFirstStageBonus);
}

INSTANTIATE_TEST_SUITE_P(, MainRoad, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
