/*
 * Moves an account between devices in two separate views. user_migration_control asks the server
 * for a pass code, keeps it in the preferences and shows it; user_migration_start sends that code
 * with the nickname and takes over the account number in the reply. In both, a click only checks
 * and asks, the confirmed action posts, and a callback reads the result code. Both paths can end
 * by loading the lobby again.
 */
#include "core/transfer/user_migration.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kValidUntil{"008"};
constexpr MessageCode kMakeTitle{"029"};
constexpr MessageCode kUseTitle{"030"};
constexpr MessageCode kAskToMake{"Q008"};
constexpr MessageCode kAskToUse{"Q009"};
constexpr MessageCode kCodeExists{"E008"};
constexpr MessageCode kBadNickname{"E009"};
constexpr MessageCode kBadPassCode{"E010"};
constexpr MessageCode kNoMatch{"E011"};
constexpr MessageCode kCodeUnusable{"E012"};

constexpr int kShortestNickname = 4;
constexpr int kLongestNickname = 10;
constexpr int kPassCodeLength = 8;

// Any other code gets the general message. That includes "OK", which arrives here when the reply
// had no usable user number.
MessageCode RefusalOf(const QString& result) {
  if (result == "-1") return kNoMatch;
  return result == "-2" || result == "-3" ? kCodeUnusable : kRequestFailed;
}

}  // namespace

// Reads from the preferences, so a code made earlier is shown again when the view opens.
void user_migration_control::SetNickNameText() {
  Self().SetText("NickNameText", GetUserName());
  SetPassCodeText(GetPassCode(), GetPassCodeExpireDate());
}

void user_migration_control::SetPassCodeText(const QString& pPassCode, const QString& pExpireDate) {
  Self().SetText("PassCodeText", pPassCode);
  // An empty date leaves the text on screen as it is; the pass code is written even when empty.
  if (!pExpireDate.isEmpty()) Self().SetText("ExpireDateText", pExpireDate);
}

void user_migration_control::onClick_PassCode_Make(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Silent);
  Ask({kMakeTitle, kAskToMake, /*icon_type=*/false}, [this] { PassCode_Make(); });
}

void user_migration_control::PassCode_Make() {
  PostWhileLoading("/user/make/migration",
                   Envelope::FullWithNumber({{"user_key", GetUserGameKey()}}),
                   [this](const Reply& reply) { PassCodeMakeCallBack(reply); });
}

void user_migration_control::PassCodeMakeCallBack(const Reply& reply) {
  const QString result = reply.Result();
  if (result == "-1") return Scene::Load("1_lobby");
  const QString pass_code = reply.Object().Text("passcode");
  // "OK" and "2" both bring a code to show; "2" only adds the message that one exists already. A
  // reply with either result but no code counts as failed.
  if ((result != "OK" && result != "2") || pass_code.isEmpty())
    return ShowMessage({kMakeTitle, kRequestFailed});
  if (result == "2") ShowMessage({kMakeTitle, kCodeExists});

  const QString expiry = reply.Object().Text("expiredate");
  SetPassCode(pass_code);
  // Stored together with its label and brackets, so SetNickNameText can show it later without
  // building it again. It must be stored before the next line, which reads it back.
  SetPassCodeExpireDate("( " + kValidUntil + "：" + expiry + " )");
  SetPassCodeText(pass_code, expiry.isEmpty() ? QString() : GetPassCodeExpireDate());
  // The account may leave at any moment now, so the next request starts over in the lobby.
  AppConst->SERVER_LAST_GETTIME.MarkStale();
}

void user_migration_start::onClick_PassCode_Use(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Silent);
  const QString NickName = Child("InputNickName").Get<InputField>()->Text();
  const QString PassCode = Child("InputPassCode").Get<InputField>()->Text();
  const qsizetype name_length = NickName.trimmed().size();
  // Both limits are inclusive and blanks at the ends do not count: "abc" is refused, while 4 to 10
  // characters pass.
  if (name_length < kShortestNickname || name_length > kLongestNickname) {
    return ShowMessage({kUseTitle, kBadNickname});
  }
  if (PassCode.trimmed().size() != kPassCodeLength) return ShowMessage({kUseTitle, kBadPassCode});
  // The texts are captured by value because the action runs after this function has returned and
  // its locals are gone.
  Ask({kUseTitle, kAskToUse, /*icon_type=*/false}, [=, this] { PassCode_Use(NickName, PassCode); });
}

void user_migration_start::PassCode_Use(const QString& NickName, const QString& PassCode) {
  const Record fields{
      {"user_key", EnsureDeviceKey()}, {"user_name", NickName}, {"passcode", PassCode}};
  PostWhileLoading("/user/use/migration", Envelope::FullWithNumber(fields),
                   [this](const Reply& reply) { PassCodeUseCallBack(reply); });
}

void user_migration_start::PassCodeUseCallBack(const Reply& reply) {
  const QString user_seq = reply.Object().Text("user_seq");
  // An "OK" alone is not enough: without a valid number there is no account to switch to, and the
  // local data must stay.
  if (reply.Result() != "OK" || !IsUserNumber(user_seq)) {
    return ShowMessage({kUseTitle, RefusalOf(reply.Result())});
  }
  // Comes before the scene change, so that the lobby starts only after the new account number has
  // been handed over.
  UserMigrationDataClear(GetUserGameKey(), user_seq);
  Scene::Load("1_lobby");
}

}  // namespace velomar
