// Moving an account to another device with a pass code.
#pragma once

#include "core/controller/controller.h"

namespace velomar {

// On the old device: makes and shows a pass code.
class user_migration_control : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(UserMigrationControl)

 public:
  Q_INVOKABLE void onClick_PassCode_Make(velomar::Element* ButtonImage);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* ButtonImage) { closeAfterPress(ButtonImage); }
  // Also to be called when the nickname has changed, since the new device needs it.
  Q_INVOKABLE void SetNickNameText();

 protected:
  void Start() override {
    Self().WhenMade(this, [this] { SetNickNameText(); });
  }

 private:
  void PassCode_Make();
  void PassCodeMakeCallBack(const Reply& reply);
  void SetPassCodeText(const QString& pPassCode, const QString& pExpireDate);
};

// On the new device: takes the nickname and the pass code, and with them the account.
class user_migration_start : public Controller {
  Q_OBJECT
  QML_NAMED_ELEMENT(UserMigrationStart)

 public:
  Q_INVOKABLE void onClick_PassCode_Use(velomar::Element* ButtonImage);
  Q_INVOKABLE void onClick_btnBack(velomar::Element* ButtonImage) { closeAfterPress(ButtonImage); }

 private:
  void PassCode_Use(const QString& NickName, const QString& PassCode);
  void PassCodeUseCallBack(const Reply& reply);
};

}  // namespace velomar
