// The short feedback after an answer or a take. The quiz toasts grow livelier as a step goes on.
#pragma once

#include "lesson/player/neighbours.h"
#include "platform/scene/component.h"

namespace velomar {

// From 1 to 3, by the tally of right or of wrong first answers.
constexpr int TierOf(bool success, int tally) {
  const int per_tier = success ? 3 : 2;
  return std::clamp((tally + per_tier - 1) / per_tier, 1, 3);
}

class quiz_result_control : public Component, public AnswerToast {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizResultControl)

 public:
  void SetResultMessage(bool pSuccess, bool pISFirstAnswer);
  void SetFailResut(const QString& text) override;
  void PlaySound(const QString& name) override;
  void Show() override;
  // A tap on any of the four toasts.
  Q_INVOKABLE void hide();

 protected:
  void Update() override;

 private:
  double DisplayTime = 0;
  bool IsDisplay = false;
};

}  // namespace velomar
