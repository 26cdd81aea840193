// Links the account to an outside identity, or switches the device to the account that has it.
#pragma once

#include "core/controller/controller.h"
#include "platform/services/services.h"

namespace velomar {

// Sits on a child of the window that it closes.
class SSOLoginScript : public Controller {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void GoogleSignIn_Click(velomar::Element* ButtonImage);
  Q_INVOKABLE void TwitterSignIn_Click(velomar::Element* ButtonImage);
  Q_INVOKABLE void AppleSignIn_Click(velomar::Element* ButtonImage);
  Q_INVOKABLE void onClose_Click();

 protected:
  void Start() override;

 private:
  void SignIn(SignInProvider provider);
  void OnProviderLogin(SignInProvider provider, const ProviderLogin& login);
  void FirebaseAutheUpdate(const QString& pFirebase_user_id, const QString& pFirebase_sns_code);
  void FirebaseAutheCallBack(const QString& Firebase_user_id, const QString& Firebase_sns_code,
                             const Reply& reply);
};

}  // namespace velomar
