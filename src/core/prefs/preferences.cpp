/*
 * Does the reading and writing behind the getter and setter constants, choosing plain or
 * enciphered storage by their Kept value, and builds the resets on top of them. For enciphered
 * entries the key name is enciphered as well as the value. The start reset and the change of
 * account each group their writes in one transaction.
 */
#include "core/prefs/preferences.h"

#include <algorithm>

#include "core/cache/server_data_collection.h"
#include "core/media/media_cache.h"
#include "core/prefs/enc.h"
#include "core/prefs/operation_history.h"
#include "platform/device/device.h"
#include "platform/storage/crypto.h"
#include "platform/storage/prefs.h"

namespace velomar::CommonUtility {
namespace {

bool IsEnciphered(Kept kept) { return kept == Kept::Enciphered || kept == Kept::Secret; }

void AdoptPlainValue(const QString& key) {
  const QString plain = Prefs::Get(key);
  if (plain.isEmpty()) return;
  // Grouped so that the plain value does not go without its enciphered copy being kept.
  const Prefs::Transaction as_one;
  // An enciphered value that is already there wins, and the plain one is then just removed.
  if (EncLoadString(key).isEmpty()) EncSaveString(key, plain);
  Prefs::Remove(key);
}

QString RandomRun(QStringView alphabet, int length) {
  QString text;
  while (text.size() < length) text += alphabet[Device::RandomBelow(int(alphabet.size()))];
  return text;
}

}  // namespace

QString Getter::operator()() const {
  // Adoption comes before the read, or a value stored only in plain form would be reported as
  // unset.
  if (kept == Kept::Secret) AdoptPlainValue(key);
  const QString value = IsEnciphered(kept) ? EncLoadString(key) : Prefs::Get(key);
  // A stored empty text counts as unset: after SetUserProfile(""), GetUserProfile gives 1.
  return value.isEmpty() ? when_unset : value;
}

void Setter::operator()(const QString& value) const {
  // Without this, storing an empty value would let the next read adopt the old plain one again.
  if (preference.kept == Kept::Secret) Prefs::Remove(preference.key);
  if (IsEnciphered(preference.kept)) return EncSaveString(preference.key, value);
  Prefs::Set(preference.key, value);
  if (preference.kept == Kept::Saved) Prefs::Save();
}

void SetAsideWhatTheKeyCannotRead() {
  const QStringList keys = Prefs::Keys();
  const auto unreadable = [](const QString& key) {
    // Plain keys fail the shape test and do not count. A single enciphered-looking key that does
    // not open is enough to set the whole store aside.
    return Enc::LooksEnciphered(key) && !Enc::CanRead(key);
  };
  if (std::ranges::any_of(keys, unreadable)) {
    Prefs::SetAside("the cipher's password and salt in the data folder cannot read them");
  }
}

void EncSaveString(const QString& key, const QString& value) {
  Prefs::Set(Enc::EncryptString(key), Enc::EncryptString(value));
  Prefs::Save();
}

QString EncLoadString(const QString& key) {
  return Enc::DecryptString(Prefs::Get(Enc::EncryptString(key)));
}

void ForgetSceneEntry() {
  SetEnterOrigin("");
  SetEnterAutoContinue("N");
  SetSettingInfoEnter("");
}

void UserClientDataClear() {
  const Prefs::Transaction as_one;
  // A stored "0" is not empty, so GetUserLevel then gives "0" and not its default "1".
  for (const Setter& set : {SetUserTotalCoin, SetUserPayCoin, SetUserFreeCoin, SetLoginBonusEnable,
                            SetEventNoticeNew, SetUserLevel}) {
    set("0");
  }
  SetUserName("");
  SetUserProfile("");
  ForgetSceneEntry();
}

void UserSlideClinetDataClear() {
  using namespace ClientOperationHistory;
  for (const char* module : {kSlideReports, kQuizReports, kStepReports}) OperationClear(module);
}

void UserMigrationDataClear(const QString& pDeviceId, const QString& pUserSeq) {
  // A kill in between must not leave the device without any account.
  const Prefs::Transaction as_one;
  // The wipe comes before the two setters, since it would also take the new account's key and
  // number.
  Prefs::DeleteAll();
  CacheFileAllClean();
  SetStageClearServerTimeAllClear();
  SetUserGameKey(pDeviceId);
  SetUserSeq(pUserSeq);
}

// toInt gives 0 for text that is no number or does not fit an int, so "abc", "-3" and "3000000000"
// are all refused.
bool IsUserNumber(const QString& text) { return text.toInt() > 0; }

QString EnsureDeviceKey() {
  if (GetUserGameKey().isEmpty()) SetUserGameKey(Crypto::RandomUuid());
  return GetUserGameKey();
}

QString RandomNickName() {
  constexpr int kLetters = 6;
  constexpr int kDigits = 2;
  const QString letters =
      RandomRun(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", kLetters);
  return letters + RandomRun(u"0123456789", kDigits);
}

}  // namespace velomar::CommonUtility
