// One step card, and the hand-over of its step to the slide player.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

struct StepProgress {
  QString text;
  // From 0 to 1.
  double rate = 0;
};
StepProgress StepProgressOf(const Record& step);

class step_top_view : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(StepTopView)

 public:
  void SetStepView(const Record& stage, const Record& step, int index, int count);

 private:
  void FillResults();
  void FillStartButton();
  void onClick_btnStart(Element* image);
  void Study_Start();

  Record stage_;
  Record step_;
  int step_data_index = 0;
  int total_step_count = 0;
};

}  // namespace velomar
