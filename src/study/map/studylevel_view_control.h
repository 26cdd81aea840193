// The main screen: the level map, its menu buttons, the popups on entry and the back key.
#pragma once

#include "core/controller/controller.h"
#include "core/controller/layout_shift.h"

namespace velomar {

// The slot of each level, from 1. Levels stand on the road in order; the first one off the road
// takes slot 8 and the rest follow it.
std::vector<int> SlotsOf(const Rows& levels);

class studylevel_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(StudylevelViewControl)

 public:
  Q_INVOKABLE void onClick_btnContinue();
  Q_INVOKABLE void onClick_btnEveryStudy();
  Q_INVOKABLE void OnClick_Money();
  Q_INVOKABLE void OnClick_News();
  Q_INVOKABLE void OnClick_ItemBox();
  Q_INVOKABLE void OnClick_LoginLogCalendar();
  Q_INVOKABLE void OnClick_Question();
  Q_INVOKABLE void OnClick_Board();
  Q_INVOKABLE void OnClick_btnSetting();
  Q_INVOKABLE void OnClick_btnBook();

 protected:
  void Start() override;
  void Update() override;

 private:
  void GetDataRetreive(const Rows& levels);
  static void SetLevelDataInit(Element& slot);
  void SetLevelData(Element& slot, const Record& level);
  void onClick_btnEnterLevel(const Record& level, Element* image);

  void OpenEntryPopups();
  void PressMenuButton(const char* button, const char* event, std::function<void()> action);
  void OnClick_BackKey();
};

// Shows the daily course's button and its badge.
class level_road_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(LevelRoadControl)

 protected:
  void Start() override;
};

// Numbers a slot of the map.
class level_info : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(LevelInfo)
  Q_PROPERTY(int myIndexNumber MEMBER myIndexNumber)

 public:
  int myIndexNumber = 0;
};

class main_layout_resize : public LayoutAdjuster {
  Q_OBJECT
  QML_NAMED_ELEMENT(MainLayoutResize)

 public:
  main_layout_resize();
};

}  // namespace velomar
