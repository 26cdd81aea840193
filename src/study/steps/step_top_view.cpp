/*
 * Fills one step card from its stage and step records and hands the step to the slide player when
 * the start button is pressed. SetStepView keeps both records, since the results, the button and
 * the later hand-over all read them. The press starts a short delay, after which Study_Start parks
 * the stage view and loads the player.
 */
#include "study/steps/step_top_view.h"

#include "core/ads/banner_view_control.h"
#include "core/media/main_sound.h"
#include "core/text/text_functions.h"
#include "lesson/player/slide_load_control.h"
#include "study/steps/stage_detail_view.h"

namespace velomar {
namespace {

constexpr MessageCode kDoneSoFar{"045"};
constexpr MessageCode kComplete{"046"};
constexpr MessageCode kNotFinished{"047"};
constexpr MessageCode kStartLesson{"048"};
constexpr MessageCode kStartPractice{"068"};
constexpr MessageCode kStartQuiz{"069"};
constexpr MessageCode kStartTest{"070"};
constexpr MessageCode kPointsUnit{"071"};
constexpr MessageCode kNoPagesYet{"M011"};
constexpr MessageCode kNotOpenYet{"M012"};

constexpr double kFullBarWidth = 700;
constexpr double kHandOverDelay = 0.1;

bool IsComplete(const Record& step) { return step.Text("complete_step") == "1"; }
bool IsTest(const Record& step) { return step.Text("quiz_slide_div") == "R"; }
bool IsQuizStep(const Record& step) { return step.Number("quiz_count") >= 1; }

// A quiz step depends on its quiz_enable flag alone, even if it has no slides; another step needs
// at least one slide.
bool CanStart(const Record& step) {
  return IsQuizStep(step) ? step.Text("quiz_enable") == "1" : step.Number("slide_count") != 0;
}

// Asks CanStart first, as FillStartButton does for the button's state, so a button that cannot be
// pressed shows the reason instead of a start label.
MessageCode StartLabelOf(const Record& step) {
  if (!CanStart(step)) return IsQuizStep(step) ? kNotOpenYet : kNoPagesYet;
  if (!IsQuizStep(step)) return kStartLesson;
  const QString kind = step.Text("quiz_slide_div");
  return kind == "Q"   ? kStartQuiz
         : kind == "P" ? kStartPractice
         : kind == "R" ? kStartTest
                       : kStartLesson;
}

// The total must be at least 1, which the callers check, because it is the divisor. 3 of 4 gives
// the rate 0.75; the clamp keeps the bar within its full width if more are done than counted.
StepProgress Counted(int done, int total) {
  return {QString("%1 / %2  ").arg(done).arg(total) + (done == total ? kComplete : kDoneSoFar),
          std::clamp(double(done) / total, 0.0, 1.0)};
}

}  // namespace

StepProgress StepProgressOf(const Record& step) {
  // Spoken counts come before the quiz count, and the first one that is at least 1 decides. Both
  // are measured against slide_type2_complete_count.
  for (const char* spoken : {"slide_type2_count", "voice_type9_count"}) {
    if (step.Number(spoken) >= 1)
      return Counted(step.Number("slide_type2_complete_count"), step.Number(spoken));
  }
  if (!IsQuizStep(step))
    return IsComplete(step) ? StepProgress{kComplete, 1} : StepProgress{kNotFinished};
  // An unfinished test is taken from its start again, so it shows no progress.
  const int answered = IsTest(step) && !IsComplete(step) ? 0 : step.Number("quiz_complete_count");
  return Counted(answered, step.Number("quiz_count"));
}

void step_top_view::SetStepView(const Record& stage, const Record& step, int index, int count) {
  stage_ = stage;
  step_ = step;
  step_data_index = index;
  total_step_count = count;
  Self().SetText("StageTitle", stage.Text("stage_name"));
  Self().SetText("StepNo", QString("%1/%2").arg(index + 1).arg(count));
  Self().SetText("StepTitle", step.Text("step_name"));
  Self().SetText("StepDesc", WithLineBreaks(step.Text("step_desc")));
  FillResults();
  FillStartButton();
}

void step_top_view::FillResults() {
  const StepProgress progress = StepProgressOf(step_);
  Self().SetText("Type2ImageBlock", progress.text);
  Child("Progressbar").SetWidth(progress.rate * kFullBarWidth);

  // The score appears only on a completed test, and a negative score stays hidden.
  Self().SetShown("Score", IsComplete(step_) && IsTest(step_) && step_.Number("step_score") >= 0);
  Self().SetText("Score", Spaced(step_.Id("step_score"), kPointsUnit));

  // The first count is widened before the addition, so the sum is formed in 64 bits.
  const qint64 recorded =
      qint64{step_.Number("voice_success_count")} + step_.Number("voice_fail_count");
  Self().SetShown("VoiceResult",
                  step_.Number("voice_type2_count") != 0 || step_.Number("voice_type9_count") != 0);
  Self().SetText("CompleteImage", QString::number(recorded));
  Self().SetText("SkipImage", step_.Id("voice_skip_count"));
}

void step_top_view::FillStartButton() {
  Element& button = Child("btnStart");
  button.SetText(StartLabelOf(step_));
  button.SetInteractable(CanStart(step_));
  button.SetTrigger(PointerEvent::Up, this, [this, &button] { onClick_btnStart(&button); });
}

void step_top_view::onClick_btnStart(Element* image) {
  Pulse(image, Click::Audible);
  BannerViewControl::AdMobBannerHide();
  // The view can change during this delay, so Study_Start checks it again.
  After(kHandOverDelay, [this] { Study_Start(); });
}

void step_top_view::Study_Start() {
  auto& steps = stage_detail_view::Current();
  // Off when the view has been left, or another card started, since the press.
  if (!std::exchange(steps.IsStepActiveMode, false)) return;
  MainSound::MainSound_Pause();
  steps.Self().Park();

  auto& player = slide_load_control::Current();
  player.Self().Park();
  player.step_data_index = step_data_index;
  player.step_name = step_.Text("step_name");
  player.step_desc = step_.Text("step_desc");
  player.step_seq = step_.Id("step_seq");
  // Stays false for a completed step without a quiz.
  player.IsQuizStepCompelete = IsQuizStep(step_) && IsComplete(step_);
  player.IsRankingQuiz = IsTest(step_);
  player.step_number = QString::number(step_data_index + 1);
  // Passes the player's own step_seq, so that field has to be set before this call.
  player.GetStartSlideData_List(stage_.Id("level_seq"), stage_.Id("stage_seq"), player.step_seq,
                                Self().Name());
  player.IsLastStep = step_data_index + 1 == total_step_count;
}

}  // namespace velomar
