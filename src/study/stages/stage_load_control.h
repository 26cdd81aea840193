// The stages of one level, as a column of cards under the level's header.
#pragma once

#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"

namespace velomar {

struct StageProgress {
  QString text;
  // From 0 to 1.
  double rate = 0;
};
StageProgress ProgressOf(const Record& stage);

class stage_load_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(StageLoadControl)

 public:
  // Brings the cards and the header up to date where they are stale.
  void GetStageData_Reload();
  // The same after a cleared stage, with the cards fetched in any case.
  void ReloadAfterClear();

  Q_INVOKABLE void onClick_btnBack(velomar::Element* image);

 protected:
  void Start() override;

 private:
  void GetStageData_load(const Record& level);
  void GetStageDataServer();
  void GetStageDataServerCallBack(const QString& level_seq, const Reply& reply);
  void RefreshLevelHeader();
  void SetLevelHeaderView(const Record& level);

  void GetStageDataRetreive(const Rows& stages);
  Element& CardOf(const Record& stage);
  void FillCard(Element& card, const Record& stage, int position);
  void BindCard(Element& card, const Record& stage);
  void EnterStoredStageIfAsked();

  void onClick_btnEntry(const Record& stage, Element* card);
  void Enter(const Record& stage);
  void onClick_btnBuy_GameItem(const QString& item_seq, int price);
  void BuyGameItem(const QString& buy_gameitem_seq);
  void onClick_btnRockHelp_Open(Element* card);

  QString RequestStudyLevel;
  QString level_image_name_pre;
  bool is_first_list_ = true;
  RunningRoutine entry_;
};

class leveltopview_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(LeveltopviewLayoutResize)

 public:
  leveltopview_layout_resize();
};

}  // namespace velomar
