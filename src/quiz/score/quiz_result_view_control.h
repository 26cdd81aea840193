// The view that ends a test: the score, a verdict, and five stars of which the unearned ones fall.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// Rounded up in whole numbers: in floating point, 11 of 20 comes out as 56.
constexpr int ScoreOf(int right, int total) {
  return total == 0 ? 0 : (100 * right + total - 1) / total;
}

// `results` holds "OK" or "NG" for each answer. The first stage is judged by where the mistakes
// are.
MessageCode VerdictOf(const QStringList& results, bool is_first_stage);

class quiz_result_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizResultViewControl)

 public:
  void SetQuizResult();
  Q_INVOKABLE void QuizResultPopup_Close();
  Q_INVOKABLE static void starLanded(velomar::Element* star);

  // Written by the quiz page before it asks for the score.
  bool IsLastStep = false;
  // On until the clear view that this test has earned is up.
  bool IsNewCompleteStagePopup = false;

 private:
  Element& Star(int number) const { return Child("Star" + QString::number(number)); }
  void ResetStars();
  void DropUnearnedStars(int score);
  Routine OpenClearView();
  void NewStageNext();
  void SetCloseOk(bool ok);

  bool IsCloseOk = false;
  RunningRoutine close_timer_;
};

// Latches a quick second tap while the player's current page kind is the name of its element.
class quiz_double_click_check : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(QuizDoubleClickCheck)

 public:
  int ClickCount = 0;

 protected:
  void Update() override;

 private:
  double ClickTime = 0;
};

}  // namespace velomar
