// The windows that greet a returning learner on the main screen: today's login bonus and the
// server's event notice.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

class login_item_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(LoginItemControl)

 public:
  // Shows the window at once and asks what today's bonus is.
  void GetLoginItem_Server();
  Q_INVOKABLE void onClick_btnLoginItem();
  // Shows the new coin total in the header.
  void SetHeadeYopjonUpdate();

 private:
  void GetLoginItemCallBack(const Reply& reply);
  void RecieveLoginItemCallBack(const Reply& reply);

  RunningRoutine receipt_;
};

class event_view_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(EventViewControl)

 public:
  void GetDataServer();
  // Turning the toggle off keeps an earlier choice.
  Q_INVOKABLE void onClick_btnNoMore(bool on);
  Q_INVOKABLE void OnClick_Close(velomar::Element* image);

 private:
  void GetDataServerCallBack(const Reply& reply);
  void GetDataRetreive();
};

}  // namespace velomar
