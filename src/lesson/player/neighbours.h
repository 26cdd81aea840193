// What lessons and quizzes need of the screens around them, which later libraries implement.
#pragma once

#include <QString>

namespace velomar {

// The stage that every learner begins with. It has its own verdicts and texts, and no ads.
inline constexpr char kFirstStage[] = "4";

// On "StageDetailView".
class StepView {
 public:
  virtual ~StepView() = default;
  virtual void GetStepData_Reload() = 0;

  // While on, swipes move the step cards.
  bool IsStepActiveMode = false;
  int bonus_present_amount = 0;
};

// On "StageDetailView".
class StepCarousel {
 public:
  virtual ~StepCarousel() = default;
  virtual void Next_Move_Step() = 0;
};

// On "WindowInterCheerup".
class MidLessonCheerup {
 public:
  virtual ~MidLessonCheerup() = default;
  virtual void Cheerup_Open(bool IsQuizStep) = 0;
  virtual void Cheerup_Close() = 0;
};

// On "WindowMyStageStatus".
class StageCheerup {
 public:
  virtual ~StageCheerup() = default;
  virtual void CheerupSetup(bool pStageComplete, int iCompleteStage) = 0;
  virtual void CheerupAppear(bool IsVoicePlay) = 0;
};

// On "StageCompleteView" and "StageCoinResultView".
class StageClearView {
 public:
  virtual ~StageClearView() = default;
  virtual void SetStageClearView() = 0;
  virtual void SetStageBobusView() = 0;
  // Back to the stage list, whether or not this view has been shown.
  virtual void LeaveStage() = 0;
};

// Opens the coin bonus view for a stage with a bonus, else the stage clear view.
void CelebrateStageClear();

// Whether the stage was entered by a card on my page. Leaving it then leads back there.
bool IsEnteredFromMyCard();
bool ReturnToMyPageIfEnteredFromThere();

// On "QuizSuccessView", "QuizFailView", "SlideVoiceSuccessView" and "SlideVoiceFailView".
class AnswerToast {
 public:
  virtual ~AnswerToast() = default;
  // In front, for two seconds or until it is tapped.
  virtual void Show() = 0;
  // Takes colour tags.
  virtual void SetFailResut(const QString& text) = 0;
  // Through the toast's own source, unless quiz sounds are off.
  virtual void PlaySound(const QString& name) = 0;

  int SuccessCount = 0;
  int FailCount = 0;
};

}  // namespace velomar
