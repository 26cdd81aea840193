// A new learner plays the whole starter course by taps, stage after stage, as the road opens it.
// Every page must show its pictures and voices, fit its texts, keep each text and control clear of
// its neighbours and lead on; so must the screens on the way.
#include "core/cache/server_data_collection.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "lesson/page/page_view.h"
#include "lesson/player/page_kinds.h"
#include "lesson/player/slide_load_control.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// The levels' places on the map, and the number of stages of each: the two of the road, the daily
// course beside it and the special level, whose first stage is bought with coins.
struct Level {
  int slot;
  int stages;
};
constexpr Level kCourse[] = {{1, 7}, {2, 6}, {8, 2}, {9, 2}};

// What follows a cleared stage, until the stage list shows again.
constexpr const char* kClearButtons[] = {"WindowMyStageStatus/btnClose",
                                         "StageCoinResultView/btnNextStage",
                                         "StageCompleteView/btnNextStage",
                                         "QuizResultView/btnClose",
                                         "WindowBuyStagePopUp/btnOK",
                                         "WindowConfirmPopUp/btnClose",
                                         "TestAd/btnAdClose",
                                         "WindowReviewPopup1/btnClose",
                                         "WindowReviewPopup2/btnLater",
                                         "WindowReviewPopup3/btnLater",
                                         "WindowReviewPopup4/btnCancel"};
constexpr int kMostPagesInAStep = 40;
constexpr int kMostWaitsForAWayOn = 15;

class WholeCourse : public EditionJourney {
 protected:
  QString Page() const { return CurrentPage() ? CurrentPage()->Self().Name() : QString(); }
  QString Kind() const { return CurrentPage() ? CurrentPage()->Info().slide_type_name : QString(); }
  bool OnPage(const QString& name) const { return !Page().isEmpty() && Sees(Page() + "/" + name); }

  Record PageRecord() const {
    const PageView& page = *CurrentPage();
    return GetSlideDataFromCache(page.step_seq).at(size_t(page.this_slide_count));
  }

  // The pictures and voices that a page names are all there to be fetched.
  void ExpectMediaOf(const Record& page) {
    for (const char* key : {"voice_name1", "voice_name2", "slide_image1", "slide_image2",
                            "slide_image3", "slide_image4"}) {
      const QString name = page.Text(key);
      if (name.isEmpty() || !name.contains('/')) continue;
      EXPECT_TRUE(QFile::exists(ContentFile(name)))
          << "page " << page.Id("slide_detail_seq").toStdString() << " names " << key << " "
          << name.toStdString();
    }
  }

  // Toasts, the mid-lesson cheer-up and the checking overlay stand over the page for a while; a
  // help window that opens by itself on a first visit waits for its button.
  // A page takes answers only once it has glided into place, where it must then rest exactly.
  void WaitForThePage() {
    for (int tick = 0; tick < 20 && CurrentPage() && Driver::IsCovered(CurrentPage()->Self());
         ++tick) {
      if (Sees("WindowVoiceHelp/btnClose")) Tap("WindowVoiceHelp/btnClose");
      Wait(0.5);
    }
    if (CurrentPage()) ExpectPageAtRest();
  }

  void Take() {
    const QString voice = PageRecord().Text("voice_name1");
    if (!voice.isEmpty()) app().Say(ContentFile(voice));
    Tap(Page() + "/btnRecordStart");
    Wait(2.5);
    if (OnPage("btnRecordStart")) Tap(Page() + "/btnRecordStart");
    Wait(4);
    WaitForThePage();
    LookForOverlaps();
  }

  void AnswerChoice(bool confirms) {
    Tap(Page() + "/SelectBox" + PageRecord().Id("slide_answer"));
    if (confirms) Tap(Page() + "/btnConfirm");
    Wait(3);
  }

  void AnswerComposition() {
    const Record quiz = PageRecord();
    const QString page = Page();
    Tap(QString("%1/Character%2/ButtonIcon").arg(page, quiz.Id("slide_answer")));
    Wait(0.7);
    if (quiz.Id("slide_answer_add") != "0") {
      Tap(QString("%1/Character%2/ButtonIcon").arg(page, quiz.Id("slide_answer_add")));
      Wait(0.7);
    }
    Tap(page + "/btnConfirm");
    Wait(3);
  }

  void AnswerSentence() {
    const QString page = Page();
    QStringList taken;
    for (const QString& word : PageRecord().Text("slide_desc2").split(' ', Qt::SkipEmptyParts)) {
      for (int number = 1; number <= 10; ++number) {
        const QString bubble = QString("%1/Character%2").arg(page).arg(number);
        if (!taken.contains(bubble) && app().Find(bubble) && Text(bubble) == word) {
          Tap(bubble);
          taken << bubble;
          break;
        }
      }
    }
    Tap(page + "/btnConfirm");
    Wait(3);
  }

  bool IsStageCleared() const {
    return std::ranges::any_of(kClearButtons, [&](const char* name) { return Sees(name); }) ||
           Sees("StageCoinResultView") || Sees("StageCompleteView") || Sees("QuizResultView");
  }

  // Plays the pages of the open step until it is complete or the stage is cleared.
  void PlayStep() {
    for (int turn = 0; turn < kMostPagesInAStep && !Page().isEmpty(); ++turn) {
      WaitForThePage();
      LookForOverlaps();
      const QString kind = Kind();
      const QString before = Page();
      if (kind != kSummaryKind) ExpectMediaOf(PageRecord());
      const bool is_test = OnPage("btnConfirm");
      if (kind == "quiz_template3_play") {
        AnswerComposition();
      } else if (kind == "quiz_template6_play") {
        AnswerSentence();
      } else if (kind.startsWith("quiz_")) {
        AnswerChoice(is_test);
      } else {
        if (kind == "slide_template2_play" || kind == "slide_template9_play") Take();
        if (OnPage("RightButton")) Tap(Page() + "/RightButton");
        Wait(1.5);
      }
      // The mid-lesson cheer-up holds the move for a moment; a cleared stage ends the step.
      const auto moved_on = [&] { return Page() != before || IsStageCleared(); };
      for (int tick = 0; tick < 12 && !moved_on(); ++tick) Wait(0.5);
      if (IsStageCleared()) return;
      if (!moved_on()) {
        ADD_FAILURE() << "A dead end on " << before.toStdString() << ", " << kind.toStdString();
        return;
      }
    }
  }

  // Steps through the stage until its clear views have led back to the stage list.
  void PlayStage(int stage_seq) {
    const QString card = "Stage_ChildInstance" + QString::number(stage_seq);
    Tap(card);
    if (Sees("WindowBuyStagePopUp/btnOK")) {
      Tap("WindowBuyStagePopUp/btnOK");
      DismissMessage("M007");
      Tap(card);
    }
    for (int step = 0; step < 8; ++step) {
      const QString start = QString("Step%1/btnStart").arg(step);
      ASSERT_TRUE(Sees(start)) << "stage " << stage_seq << " has no way into step " << step;
      ExpectCardAtRest(step);
      LookForOverlaps();
      Tap(start);
      Wait(2);
      PlayStep();
      if (HasFailure()) return;
      if (Sees("StepCompleteView/btnNextStage")) {
        LookForOverlaps();
        Tap("StepCompleteView/btnNextStage");
        Wait(2);
        if (Sees("TestAd/btnAdClose")) Tap("TestAd/btnAdClose");
        Wait(1);
        continue;
      }
      return LeaveClearedStage(card);
    }
  }

  void LeaveClearedStage(const QString& card) {
    for (int view = 0; view < 8 && !Sees(card); ++view) {
      const auto way_on = [&] {
        return std::ranges::find_if(kClearButtons, [&](const char* name) { return Sees(name); });
      };
      for (int wait = 0; wait < kMostWaitsForAWayOn && way_on() == std::end(kClearButtons); ++wait)
        Wait(1);
      ASSERT_NE(way_on(), std::end(kClearButtons)) << "A dead end after " << card.toStdString();
      LookForOverlaps();
      Tap(*way_on());
      Wait(2);
    }
    EXPECT_EQ(Scene::Object(card)["ProgressStatus"].Text(), Message("060"));
  }

  std::vector<int> StagesOfTheOpenLevel() const {
    std::vector<int> stages;
    for (Element* card : Scene::Object("StageCards").Children()) {
      if (card->Name().startsWith("Stage_ChildInstance"))
        stages.push_back(card->Name().mid(int(strlen("Stage_ChildInstance"))).toInt());
    }
    return stages;
  }
};

TEST_P(WholeCourse, ANewLearnerPlaysEveryStageOfTheCourse) {
  Enter(GetParam());
  int cleared = 0;
  for (const Level& level : kCourse) {
    LookForOverlaps();
    Tap(QString("LevelInfoItem%1/LevelImage").arg(level.slot));
    for (int played = 0; played < level.stages; ++played) {
      LookForOverlaps();
      const std::vector<int> stages = StagesOfTheOpenLevel();
      ASSERT_GT(stages.size(), size_t(played));
      PlayStage(stages[size_t(played)]);
      if (HasFatalFailure()) return;
      EXPECT_EQ(AppConst->STAGE_COMPLETE_COUNT, QString::number(++cleared));
    }
    Tap("LevelTopView/btnBack");
    Wait(2);
    CloseGreetings();
  }
  ExpectNoOverlapsFound();
  EXPECT_FALSE(WholeLog().contains("Cannot download"));
  EXPECT_FALSE(WholeLog().contains("Cannot decode"));
}

INSTANTIATE_TEST_SUITE_P(, WholeCourse, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
