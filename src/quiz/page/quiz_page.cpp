/*
 * Carries a quiz page from its record to the next slide. SetDetailData fills the page, and Submit
 * locks it and starts SelectBox_Act, which stores the answer in test mode or shows a toast
 * otherwise. Report then posts the result or skips what is already on record, and the replies lead
 * to the next slide, a stage check or a result view. A failed reply unlocks the page, so that the
 * learner can answer again and cause a new attempt.
 */
#include "quiz/page/quiz_page.h"

#include "core/cache/server_data_collection.h"
#include "core/cache/status_replies.h"
#include "core/prefs/operation_history.h"
#include "lesson/page/slide_layout_resize.h"
#include "lesson/player/slide_load_control.h"
#include "quiz/score/quiz_result_view_control.h"
#include "quiz/toast/quiz_result_control.h"

namespace velomar {
namespace {

using namespace CommonUtility;
using namespace ClientOperationHistory;

constexpr Rgb kAnswered{174, 232, 248};
constexpr Rgb kNextReady{8, 90, 241};
constexpr double kCentredWithin = 5;

slide_load_control& Player() { return slide_load_control::Current(); }

}  // namespace

// ---- Filling

void QuizPage::SetDetailData(const Record& DetailData) {
  IsRankingQuiz = Player().IsRankingQuiz;
  IsQuizStepCompelete = Player().IsQuizStepCompelete;
  quiz_detail_seq = DetailData.Id("slide_detail_seq");
  slide_answer = DetailData.Id("slide_answer");
  // Going through toInt makes an empty text "0", the value that OnWrongAnswer takes as not
  // answered yet. CompleteQuizCallBack later sets "1" for right and "2" for wrong.
  IsCompleteSlide = QString::number(DetailData.Text("IsCompleteSlide").toInt());
  IsVoiceSuccessSlide = DetailData.Id("IsVoiceSuccessSlide");
  // this_slide_count starts at 0: with 10 slides, the last one has 9.
  Info().IsLastQuizSlide = this_slide_count + 1 == total_slide_count;
  Info().IsAnswerCorrect = IsCompleteSlide.toInt();

  FillFrame();
  Self().SetText("QuizNo", QString("%1 / %2").arg(this_slide_count + 1).arg(total_slide_count));
  Self().SetText("QuizTitle", DetailData.Text("slide_title"));
  FillMarks();
  // Must come before FillAnswers, which may call ConfirmInEveryMode, and that method checks
  // whether btnNext is shown.
  FillButtons();
  FillAnswers(DetailData);
  Self().Ensure<slide_layout_resize>().SetQuizLayoutResize();
}

void QuizPage::FillMarks() {
  const bool has_result = IsCompleteSlide == "1";
  Self().SetShown("CompleteImage", has_result && !IsTestMode());
  if (IsVoiceSuccessSlide == "0") Child("CompleteImage").SetSprite("Character/voice_fail");
  Self().SetShown("RetryImage", false);
  Child("BottomBackImage").SetTint(has_result ? kAnswered : kGreyed);
}

void QuizPage::FillButtons() {
  Self().SetShown("btnConfirm", IsTestMode());
  Child("btnConfirm").SetTint(kGreyed);
  Self().SetShown("btnNext", IsCompleteSlide == "1" && !IsTestMode());
  Child("btnNext").SetTint(kGreyed);
  OnRelease("btnNext", [this](Element* button) { btn_Next_Click(button); });
}

void QuizPage::Update() {
  // Runs until the page first comes within 5 of the centre; from then on the flag ends it early.
  if (IsButtonEnable || std::abs(Self().Position().x()) >= kCentredWithin) return;
  IsButtonEnable = true;
  Child("btnNext").SetTint(kNextReady);
}

// ---- Answering

void QuizPage::btn_Next_Click(Element* ButtonImage) {
  // Each of the two waits applies only if the page's rules ask for it; a move already under way
  // blocks the button in any case.
  if (IsNextButtonClicked || (rules_.next_waits_for_centring && !IsButtonEnable) ||
      (rules_.next_waits_for_answer_lock && IsClickSelecting)) {
    return;
  }
  Pulse(ButtonImage, Click::Silent);
  Next_Slide_Move();
}

void QuizPage::OfferToConfirm(const Answer& answer) {
  Child("btnConfirm").SetTint(kReady);
  const auto onClick_Confrim = [this, answer](Element* button) { Submit(button, answer); };
  OnRelease("btnConfirm", onClick_Confrim);
}

void QuizPage::ConfirmInEveryMode() {
  constexpr double kApart = 250;
  constexpr double kHalfWidth = 460;
  Self().SetShown("btnConfirm", true);
  if (!Child("btnNext").IsShown()) return;
  for (const auto& [name, side] : {std::pair{"btnConfirm", -1}, std::pair{"btnNext", 1}}) {
    // The buttons go to -250 and 250. At a width of 460 each, that leaves a gap of 40.
    Child(name).SetX(side * kApart);
    Child(name).SetWidth(kHalfWidth);
  }
}

void QuizPage::Submit(Element* button, Answer answer) {
  // The lock is set right after this check, before the press delay starts. Test mode uses the flag
  // that also blocks btn_Next_Click, because the page then moves on by itself; otherwise
  // SelectBox_Act lifts the lock.
  if (!TakesAnswers()) return;
  (IsTestMode() ? IsNextButtonClicked : IsClickSelecting) = true;
  Pulse(button, Click::Silent);
  Run(SelectBox_Act(std::move(answer)));
}

Routine QuizPage::SelectBox_Act(Answer answer) {
  co_await Seconds(kPressDelay);
  if (IsTestMode()) {
    CollectTestAnswer(answer);
    co_return;
  }
  answer.is_right ? OnRightAnswer() : OnWrongAnswer();
  // Cleared only now, because the toast shown by either branch still reads it.
  IsFirstAnswer = false;
  co_await Seconds(rules_.answer_lock_seconds);
  IsClickSelecting = false;
}

void QuizPage::CollectTestAnswer(const Answer& answer) {
  QStringList& results = Server_Data_Collection->Quiz_Result_Cache;
  // The place is chosen once, so answering again after a failed report overwrites the result and
  // does not add another. With 3 results stored, this page takes index 3 and keeps it.
  if (!collected_at_) collected_at_ = results.size();
  results.resize(std::max(results.size(), *collected_at_ + 1));
  results[*collected_at_] = answer.is_right ? "OK" : "NG";

  // Unless the rules say otherwise, a right answer is skipped only if a right one is on record, so
  // it can still replace a wrong result.
  const bool needs_right_result = answer.is_right && !rules_.any_result_ends_test_reports;
  Report(answer, (needs_right_result ? IsVoiceSuccessSlide : IsCompleteSlide) == "1");
}

void QuizPage::OnRightAnswer() {
  IsNextButtonClicked = true;
  ShowToast(true);
  Info().IsAnswerCorrect = slide_info::kRight;
  Report({.is_right = true}, IsVoiceSuccessSlide == "1");
}

void QuizPage::OnWrongAnswer() {
  // Nothing is reported from here: outside test mode only right answers go to the server.
  if (IsCompleteSlide == "0") {
    Info().IsFirstFail = true;
    Self().SetShown("RetryImage", true);
  }
  ShowToast(false);
  // A result that is already right is not turned into a wrong one.
  if (Info().IsAnswerCorrect == slide_info::kUnanswered)
    Info().IsAnswerCorrect = slide_info::kWrong;
  AfterWrongAnswer();
}

void QuizPage::ShowToast(bool success) {
  auto& toast = Scene::Get<quiz_result_control>(success ? "QuizSuccessView" : "QuizFailView");
  toast.SetResultMessage(success, IsFirstAnswer);
  toast.Show();
}

// ---- Reporting

void QuizPage::Report(const Answer& answer, bool is_on_record) {
  // Comes first, because after a failed stage check the quiz itself is already reported. The test
  // below would then go on without the check; this way only the check is repeated.
  if (stage_check_is_due_) return Complete_Stage_Check();
  if (is_on_record || IsOperation(kQuizReports, quiz_detail_seq)) return GoOnWithoutReport();

  Record body{{"user_quiz_seq", "0"}};
  body.Append(Envelope::UserOnly(
      {{"quiz_detail_seq", quiz_detail_seq}, {"step_seq", step_seq}, {"stage_seq", stage_seq}}));
  if (!answer.is_right) body.Set("user_answer", answer.user_answer);
  Post(answer.is_right ? "/quiz/complete/success" : "/quiz/complete/fail", body,
       std::bind_front(&QuizPage::CompleteQuizCallBack, this, answer.is_right));
}

void QuizPage::CompleteQuizCallBack(bool IsAnswer, const Reply& reply) {
  // Without `data` it is unknown whether the step is complete, so the report must go out again.
  if (!reply.IsOk() || !reply.Object().IsObject()) return Unlock();
  IsCompleteSlide = IsAnswer ? "1" : "2";
  IsVoiceSuccessSlide = IsAnswer ? "1" : "0";
  if (IsAnswer) {
    SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
    // Only right answers are noted, so a later report of this quiz is skipped after a success but
    // not after a failure.
    OperationAdd(kQuizReports, quiz_detail_seq);
  }
  if (reply.Object().Text("step_complete") != "1") return Next_Slide_Move();
  SetStepClearServerTimeClear(level_seq, stage_seq, step_seq);
  Player().IsLastStep ? Complete_Stage_Check() : Next_Slide_Move();
}

void QuizPage::Complete_Stage_Check() {
  // Stays set until a valid reply arrives, which is how Report knows that the check must be
  // repeated.
  stage_check_is_due_ = true;
  Post("/stage/complete/check",
       Envelope::UserOnly({{"stage_seq", stage_seq}, {"level_seq", level_seq}}),
       [this](const Reply& reply) { CompleteStageCheckCallBack(reply); });
}

void QuizPage::CompleteStageCheckCallBack(const Reply& reply) {
  if (!reply.IsOk() || !reply.Object().IsObject()) return Unlock();
  stage_check_is_due_ = false;
  const bool is_cleared = reply.Object().Text("stage_complete") == "1";
  if (is_cleared) {
    SetStageClearServerTimeClear(level_seq);
    UpdateCompleteStageCount();
  }
  // The check runs only after the last step, hence the fixed true. The score is shown whether or
  // not the stage is cleared.
  if (IsTestMode()) return QuizResultAppear(true, is_cleared);
  is_cleared ? Player().StageComlpleteStatusAppear(true) : Next_Slide_Move();
}

// ---- Going on

void QuizPage::GoOnWithoutReport() {
  if (!Info().IsLastQuizSlide) return Next_Slide_Move();
  // No stage check has run on this path, so the stage is passed on as not newly cleared.
  if (IsTestMode()) return QuizResultAppear(Player().IsLastStep, false);
  Player().IsLastStep ? Player().StageComlpleteStatusAppear(false) : Next_Slide_Move();
}

void QuizPage::Next_Slide_Move() {
  // Blocks the next button during the delay; Unlock follows only after the player has been told to
  // move.
  IsNextButtonClicked = true;
  After(kPressDelay, [this] {
    Player().Next_Slide_Move();
    Unlock();
  });
}

void QuizPage::QuizResultAppear(bool IsLastStep, bool IsNewCompelteStage) {
  // Both flags are copied, since the block runs after this method has returned.
  After(kPressDelay, [=] {
    auto& score = Scene::Get<quiz_result_view_control>("QuizResultView");
    score.Self().Open();
    score.IsLastStep = IsLastStep;
    score.IsNewCompleteStagePopup = IsNewCompelteStage;
    score.SetQuizResult();
  });
}

}  // namespace velomar
