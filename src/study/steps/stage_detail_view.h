// The steps of one stage, as a carousel of cards under the stage's header.
#pragma once

#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"
#include "lesson/player/neighbours.h"

namespace velomar {

class stage_detail_view : public Controller, public StepView {
  Q_OBJECT
  QML_NAMED_ELEMENT(StageDetailViewControl)

 public:
  static stage_detail_view& Current() { return Scene::Get<stage_detail_view>("StageDetailView"); }

  void GetStepData_Load(const Record& stage);
  // Redraws the cards in place.
  void GetStepData_Reload() override;
  // Parks the view and drops its cards, and shows the stage list with its banner again.
  void GiveWayToStageList();

  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);
  Q_INVOKABLE void onClick_btnMore(velomar::Element* image);

  // The open stage.
  Record StageJson;
  QString RequestLevelSeq;
  QString RequestStageSeq;
  QString IsBuyStageItem = "N";

 private:
  enum class Draw { Build, InPlace };

  void SetStageHeaderView();
  void LoadSteps(Draw draw);
  void GetStepDataServerCallBack(const QString& stage_seq, Draw draw, const Reply& reply);
  void GetStepDataRetreive(const Rows& steps, Draw draw);

  QString stage_image_name_pre;
};

class stagedetailview_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(StagedetailviewLayoutResize)

 public:
  stagedetailview_layout_resize();
};

}  // namespace velomar
