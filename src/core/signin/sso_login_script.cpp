/*
 * Takes a sign-in from the button to the account in a chain of callbacks: the provider's login,
 * for Google and Twitter a sign-in at the cloud service, then the app server's answer. That answer
 * either links the identity to the present account or moves the device to the account that already
 * has it. Both endings close the window and load the lobby; a step that fails ends the chain and
 * leaves the window open.
 */
#include "core/signin/sso_login_script.h"

#include <QDebug>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

using namespace CommonUtility;

// The three slots lie 225 apart: 100, -125, -350. Twitter and Apple share the second one.
constexpr double kFirstButtonY = 100;
constexpr double kSecondButtonY = -125;
constexpr double kGuestButtonY = -350;

// The code travels as `firebase_sns_code` and is stored once the account is linked. Apple leaves
// the switch by its break, so the last return also serves a value without a case.
QString CodeOf(SignInProvider provider) {
  switch (provider) {
    case SignInProvider::Google: return "1";
    case SignInProvider::Twitter: return "3";
    case SignInProvider::Apple: break;
  }
  return "4";
}

}  // namespace

void SSOLoginScript::Start() {
  Child("BtnGoogleSignIn").SetPosition({0, kFirstButtonY});
  Self().SetShown("BtnTwitterSignIn", Device::IsAndroid());
  Self().SetShown("BtnAppleSignIn", !Device::IsAndroid());
  // Places the one button of the pair that was shown above: Twitter on Android, Apple elsewhere.
  Child(Device::IsAndroid() ? "BtnTwitterSignIn" : "BtnAppleSignIn")
      .SetPosition({0, kSecondButtonY});
  Child("BtnGuestSignIn").SetPosition({0, kGuestButtonY});
}

void SSOLoginScript::GoogleSignIn_Click(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [this] { SignIn(SignInProvider::Google); });
}

void SSOLoginScript::TwitterSignIn_Click(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [this] { SignIn(SignInProvider::Twitter); });
}

// Starts the sign-in in the same call as the press effect, whereas the other two hand it to
// AfterPress.
void SSOLoginScript::AppleSignIn_Click(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  SignIn(SignInProvider::Apple);
}

void SSOLoginScript::onClose_Click() { Self().Parent()->Park(); }

void SSOLoginScript::SignIn(SignInProvider provider) {
  Services().sign_in->SignIn(
      provider, {.web_client_id = AppConst->GetWebClinetID(), .request_id_token = true},
      Guard([this, provider](const ProviderLogin& login) { OnProviderLogin(provider, login); }));
}

void SSOLoginScript::OnProviderLogin(SignInProvider provider, const ProviderLogin& login) {
  if (!login.error.isEmpty()) {
    if (provider == SignInProvider::Twitter) qDebug() << "*******TwitterSignIn :" << login.error;
    return;
  }
  // The last step for all three providers; the code is fixed here, so the cloud sign-in needs to
  // supply just the id.
  const auto link = [this, provider](const QString& id) {
    FirebaseAutheUpdate(id, CodeOf(provider));
  };
  // Apple's own user id goes straight to the app server. For the others the login is first
  // exchanged at the cloud service, whose id is the one sent.
  if (provider == SignInProvider::Apple) {
    qDebug("Sign in with Apple login has completed.");
    return link(login.user_id);
  }
  Services().cloud->SignInWithCredential(provider, login, Guard(link));
}

void SSOLoginScript::FirebaseAutheUpdate(const QString& pFirebase_user_id,
                                         const QString& pFirebase_sns_code) {
  if (pFirebase_user_id.isEmpty()) return;
  // Has to be read before EnsureDeviceKey runs, since the key may no longer be empty afterwards
  // and the store and nickname would be left out.
  const bool is_new_device = GetUserGameKey().isEmpty();
  Record fields{{"user_key", EnsureDeviceKey()}};
  if (is_new_device)
    fields.Set("store", ServerAPIComm::StoreName()).Set("user_name", RandomNickName());
  fields.Set("firebase_user_id", pFirebase_user_id).Set("firebase_sns_code", pFirebase_sns_code);
  PostWhileLoading("/user/firebase/auth", Envelope::FullWithNumber(fields),
                   std::bind_front(&SSOLoginScript::FirebaseAutheCallBack, this, pFirebase_user_id,
                                   pFirebase_sns_code));
}

void SSOLoginScript::FirebaseAutheCallBack(const QString& Firebase_user_id,
                                           const QString& Firebase_sns_code, const Reply& reply) {
  const QString user_seq = reply.Object().Text("user_seq");
  const QString user_key = reply.Object().Text("user_key");
  if (reply.Result() != "OK" || !IsUserNumber(user_seq)) return;

  // With user 12 on the device, a reply of "12" records the identity here. A reply of "34" with a
  // key passes that key and number to UserMigrationDataClear, and "34" without a key changes
  // nothing.
  if (user_seq == QString::number(GetUserSeq())) {
    SetFirebaseUserId(Firebase_user_id);
    SetFirebaseSnsCode(Firebase_sns_code);
  } else if (user_key.isEmpty()) {
    return;  // Without its key the other account could not be loaded, and this one would be lost.
  } else {
    UserMigrationDataClear(user_key, user_seq);
  }
  onClose_Click();
  Scene::Load("1_lobby");
}

}  // namespace velomar
