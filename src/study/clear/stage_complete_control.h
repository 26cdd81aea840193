// The stage clear view and the coin bonus view, and the way from them back to the stage list.
#pragma once

#include "core/controller/controller.h"
#include "lesson/player/neighbours.h"

namespace velomar {

class stage_complete_control : public Controller, public StageClearView {
  Q_OBJECT
  QML_NAMED_ELEMENT(StageCompleteControl)

 public:
  void SetStageClearView() override { Run(Celebrate(&stage_complete_control::FillPlace)); }
  void SetStageBobusView() override { Run(Celebrate(&stage_complete_control::FillBonus)); }
  void LeaveStage() override;
  // The view's own button, which acts only once the view has been up for 4 s.
  Q_INVOKABLE void OnClick_NewStage();

 private:
  Routine Celebrate(void (stage_complete_control::*fill)(const Record& stage));
  void FillPlace(const Record& stage);
  void FillBonus(const Record& stage);
  void SetCloseOk(bool ok);

  bool IsCloseOk = false;
};

}  // namespace velomar
