/*
 * Fills the view that closes a test, lets its stars fall and decides where the learner goes next.
 * SetQuizResult starts from the cached results and leaves two delayed jobs behind: one frees the
 * close button after seven seconds, the other drops the stars and moves the player on. Closing
 * then reads IsNewCompleteStagePopup and IsLastStep to choose the way out. The double-click check
 * at the end shares nothing with the view.
 */
#include "quiz/score/quiz_result_view_control.h"

#include "core/cache/server_data_collection.h"
#include "core/text/text_functions.h"
#include "lesson/player/neighbours.h"
#include "lesson/player/slide_load_control.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/body.h"

namespace velomar {
namespace {

constexpr MessageCode kPointsUnit{"071"};
constexpr MessageCode kMissedBasics{"M041"};
constexpr MessageCode kMissedHarderOnes{"M042"};
constexpr MessageCode kMissedNothingEssential{"M043"};
constexpr MessageCode kVerdictByStars[] = {{"M044"}, {"M045"}, {"M046"},
                                           {"M047"}, {"M048"}, {"M049"}};

constexpr int kBasicAnswers = 5;
constexpr int kHarderAnswers = 3;
constexpr int kPointsPerStar = 20;
constexpr double kSecondsBeforeClosing = 7;
constexpr double kClearViewOpeningSeconds = 1.5;

struct StarBuild {
  double x;
  float gravity_scale;
  float angular_drag;
};
// Gravity falls and drag grows from left to right, so the dropped stars do not come down in step.
// Star number n uses entry n - 1.
constexpr StarBuild kStars[] = {
    {-380, 1.5, 0.05}, {-190, 1.2, 0.06}, {0, 1.0, 0.07}, {190, 0.9, 0.08}, {380, 0.7, 0.1}};

constexpr char kNothingEarnedMascot[] = "Mascot/think";

int ScoreOf(const QStringList& results) {
  return velomar::ScoreOf(int(results.count("OK")), int(results.size()));
}

}  // namespace

MessageCode VerdictOf(const QStringList& results, bool is_first_stage) {
  // Scores run from 0 to 100, so the index runs from 0 to 5, and only a full score reaches the
  // sixth verdict; 11 right of 20 give 55 and index 2.
  if (!is_first_stage) return kVerdictByStars[ScoreOf(results) / kPointsPerStar];
  // QStringList::mid stops at the end of the list, so a short test needs no length check here.
  if (results.mid(0, kBasicAnswers).contains("NG")) return kMissedBasics;
  return results.mid(kBasicAnswers, kHarderAnswers).contains("NG") ? kMissedHarderOnes
                                                                   : kMissedNothingEssential;
}

void quiz_result_view_control::SetQuizResult() {
  const QStringList& results = Server_Data_Collection->Quiz_Result_Cache;
  const int score = ScoreOf(results);
  ResetStars();
  Self().SetText("Score", Grouped(score) + kPointsUnit);
  // Not one right answer earns no trophy: the mascot thinks it over, without the rays.
  const bool has_earned = score > 0;
  Self().SetShown("ScoreRays", has_earned);
  Self()["ScoreMascot"].SetSprite(has_earned ? QString() : kNothingEarnedMascot);
  Self().SetText("ResultText",
                 VerdictOf(results, slide_load_control::Current().RequestStageSeq == kFirstStage));

  SetCloseOk(false);
  // A countdown left from an earlier result would otherwise unlock the button too soon for this
  // one.
  close_timer_.Stop();
  close_timer_ = After(kSecondsBeforeClosing, [this] { SetCloseOk(true); });
  Self().Ensure<AudioSource>().PlayBuiltIn("Sound/fanfare");
  After(kPressDelay, [this, score] {
    DropUnearnedStars(score);
    slide_load_control::Current().Next_Slide_Move();
  });
}

void quiz_result_view_control::SetCloseOk(bool ok) {
  IsCloseOk = ok;
  Child("btnClose").SetInteractable(ok);
}

void quiz_result_view_control::ResetStars() {
  for (int number = 1; const StarBuild& build : kStars) {
    Element& star = Star(number++);
    star.SetPosition({build.x, 0});
    star.SetRotation(0);
    star.Get<Body>()->SetKinematic(true);
  }
}

void quiz_result_view_control::DropUnearnedStars(int score) {
  // A score of 55 keeps stars 1 and 2 and drops 3 to 5; at 100 the loop would start at 6, so
  // nothing falls.
  for (int number = score / kPointsPerStar + 1; number <= std::ssize(kStars); ++number) {
    Body& body = *Star(number).Get<Body>();
    body.SetKinematic(false);
    body.SetGravityScale(kStars[number - 1].gravity_scale);
    body.SetAngularDrag(kStars[number - 1].angular_drag);
  }
}

void quiz_result_view_control::starLanded(Element* star) {
  if (star->Name().contains("Star")) star->Ensure<AudioSource>().PlayBuiltIn("Sound/star");
}

void quiz_result_view_control::QuizResultPopup_Close() {
  if (!IsCloseOk) return;
  Self().Park();
  // A clear view that is due comes before leaving the stage; with neither flag set the view just
  // goes away.
  if (IsNewCompleteStagePopup) {
    Run(OpenClearView());
  } else if (IsLastStep) {
    NewStageNext();
  }
}

Routine quiz_result_view_control::OpenClearView() {
  co_await Seconds(kPressDelay);
  CelebrateStageClear();
  co_await Seconds(kClearViewOpeningSeconds);
  IsNewCompleteStagePopup = false;
}

void quiz_result_view_control::NewStageNext() {
  Scene::Get<StageClearView>("StageCompleteView").LeaveStage();
}

void quiz_double_click_check::Update() {
  constexpr double ClickInterval = 0.3;
  // Once the count is 2, further taps are ignored until ClickCount is set back from outside.
  if (ClickCount > 1 || TouchUtility::GetTouch() != TouchInfo::Began) return;
  if (slide_load_control::Current().current_slide_name != Self().Name()) return;
  // Taps at 10.0, 10.5 and 10.7 seconds give 1, 1 and 2: a late tap counts as the first of a new
  // pair.
  ClickCount = Time::SinceStart() - ClickTime < ClickInterval ? 2 : 1;
  if (ClickCount == 1) ClickTime = Time::SinceStart();
}

}  // namespace velomar
