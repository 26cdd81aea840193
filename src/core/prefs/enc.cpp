#include "core/prefs/enc.h"

#include "core/settings/settings.h"
#include "platform/scene/run_wide.h"
#include "platform/storage/crypto.h"

namespace velomar::Enc {
namespace {

constexpr int kDerivationRounds = 1000;

struct DerivedKey : Crypto::AesKey {
  DerivedKey() {
    const QByteArray material = Crypto::Pbkdf2Sha1(Settings::Get("cipher_password").toUtf8(),
                                                   Settings::Get("cipher_salt").toUtf8(),
                                                   kDerivationRounds, kKeyBytes + kIvBytes);
    key = material.first(kKeyBytes);
    iv = material.last(kIvBytes);
  }
};
constexpr RunWide<DerivedKey> rijndael;

}  // namespace

QString EncryptString(const QString& sourceString) {
  return Crypto::Encrypt(*rijndael, sourceString.toUtf8()).toBase64();
}

QString DecryptString(const QString& sourceString) {
  const auto plain = Crypto::Decrypt(*rijndael, QByteArray::fromBase64(sourceString.toLatin1()));
  return QString::fromUtf8(plain.value_or(QByteArray()));
}

}  // namespace velomar::Enc
