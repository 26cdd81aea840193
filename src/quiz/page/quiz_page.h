// What all six quiz kinds share: the three modes, judging, reporting and the way on.
#pragma once

#include "lesson/page/page_view.h"

namespace velomar {

// The few points in which the kinds differ.
struct QuizRules {
  // In a test, a right answer is otherwise reported until a right one is on record.
  bool any_result_ends_test_reports = false;
  bool next_waits_for_centring = true;
  bool next_waits_for_answer_lock = true;
  double answer_lock_seconds = 2.5;
};

struct Answer {
  bool is_right = false;
  // What a wrong answer's report carries.
  QString user_answer;
};

class QuizPage : public PageView {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void SetDetailData(const Record& DetailData) final;

 protected:
  static constexpr Rgb kGreyed{195, 195, 195};
  static constexpr Rgb kReady{8, 88, 202};

  explicit QuizPage(QuizRules rules = {}) : rules_(rules) {}
  // Fills the kind's own answer elements.
  virtual void FillAnswers(const Record& quiz) = 0;
  // After the toast of a wrong answer outside a test.
  virtual void AfterWrongAnswer() {}
  void Update() override;

  // In a test an answer is selected and then confirmed; otherwise it is judged at once.
  bool IsTestMode() const { return IsRankingQuiz && !IsQuizStepCompelete; }
  bool IsReviewMode() const { return IsRankingQuiz && IsQuizStepCompelete; }

  bool TakesAnswers() const { return IsButtonEnable && !IsClickSelecting && !IsNextButtonClicked; }
  // Locks the page, and judges the answer when the press pulse is over.
  void Submit(Element* button, Answer answer);
  // Lights "btnConfirm", which then submits this answer.
  void OfferToConfirm(const Answer& answer);
  // For the kinds whose answer is built before it is confirmed: "btnConfirm" stands in every mode,
  // beside "btnNext" when a result on record lets the learner move on at once.
  void ConfirmInEveryMode();

  QString quiz_detail_seq;
  QString slide_answer;

 private:
  void FillMarks();
  void FillButtons();
  void btn_Next_Click(Element* ButtonImage);

  Routine SelectBox_Act(Answer answer);
  void CollectTestAnswer(const Answer& answer);
  void OnRightAnswer();
  void OnWrongAnswer();
  void ShowToast(bool success);

  void Report(const Answer& answer, bool is_on_record);
  void CompleteQuizCallBack(bool IsAnswer, const Reply& reply);
  void Complete_Stage_Check();
  void CompleteStageCheckCallBack(const Reply& reply);

  void GoOnWithoutReport();
  void Next_Slide_Move();
  void QuizResultAppear(bool IsLastStep, bool IsNewCompelteStage);
  void Unlock() { IsNextButtonClicked = IsClickSelecting = false; }

  QuizRules rules_;
  bool IsRankingQuiz = false;
  bool IsQuizStepCompelete = false;
  // "0" never answered, "1" a result is on record, "2" a wrong answer was just reported.
  QString IsCompleteSlide;
  // "1" when the result on record is a right answer.
  QString IsVoiceSuccessSlide;

  // On from the moment the page is first centred.
  bool IsButtonEnable = false;
  // An answer is being handled.
  bool IsClickSelecting = false;
  // The page is on its way out.
  bool IsNextButtonClicked = false;
  bool IsFirstAnswer = true;

  // Where this page's answer stands among the test's, so that a repeated one replaces it.
  std::optional<qsizetype> collected_at_;
  bool stage_check_is_due_ = false;
};

}  // namespace velomar
