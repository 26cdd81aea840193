// The main screen's header: coins, the ticker and the top menu.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class header_menu_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(HeaderMenuControl)

 public:
  // Also to be called when the coins have changed.
  void SetUserInfo();

  Q_INVOKABLE void onClick_TopMenuView(velomar::Element* image);
  // For a chosen entry and for a tap beside the menu.
  Q_INVOKABLE void closeTopMenu();
  Q_INVOKABLE void openBlog(velomar::Element* image);
  Q_INVOKABLE void openMessenger(velomar::Element* image);

 protected:
  void Start() override;

 private:
  void SetHeaderMenu();
  void onClick_NewsDetailView(const QString& news_seq, Element* image);
  void MoveTopMenu(bool open);

  bool IsTopMenuClicked = false;
};

}  // namespace velomar
