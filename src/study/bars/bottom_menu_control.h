// The bar that switches between the five main scenes.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class bottom_menu_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(BottomMenuControl)

 public:
  void SetActiveMenu(const QString& scene_name);
  void SetNewIcon();
  // Draws the bar as at the start of the scene; for after the ads have been removed.
  void Redraw();

  Q_INVOKABLE void OnClick_btnStudy() { Switch("btnStudy"); }
  Q_INVOKABLE void OnClick_btnVoice() { Switch("btnVoice"); }
  Q_INVOKABLE void OnClick_btnMovie() { Switch("btnMovie"); }
  Q_INVOKABLE void OnClick_btnMypage() { Switch("btnMypage"); }
  Q_INVOKABLE void OnClick_Rangking() { Switch("btnRanking"); }

 protected:
  void Start() override { Redraw(); }

 private:
  void Switch(std::string_view tab_name);
};

}  // namespace velomar
