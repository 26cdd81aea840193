// The two popups that cheer the learner on.
#pragma once

#include "core/controller/controller.h"
#include "lesson/player/neighbours.h"

namespace velomar {

// At the end of a stage, and once a day on the main screen.
class study_cheerup_control : public Controller, public StageCheerup {
  Q_OBJECT
  QML_NAMED_ELEMENT(StudyCheerupControl)

 public:
  void CheerupSetup(bool pStageComplete, int iCompleteStage) override;
  void CheerupAppear(bool IsVoicePlay) override;
  Q_INVOKABLE void CherrupClose();

 private:
  bool IsStageComplete = false;
  RunningRoutine closing_;
};

// In the middle of a long step. It moves the lesson on by itself.
class study_cheerup_control2 : public Controller, public MidLessonCheerup {
  Q_OBJECT
  QML_NAMED_ELEMENT(StudyCheerupControl2)

 public:
  void Cheerup_Open(bool IsQuizStep) override { Run(Cheer(IsQuizStep)); }
  void Cheerup_Close() override;

 private:
  Routine Cheer(bool IsQuizStep);
};

// Plays the view's own sound, unless quiz sounds are off.
void PlayCelebration(Element& view);

}  // namespace velomar
