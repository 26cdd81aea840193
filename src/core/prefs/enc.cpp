/*
 * Enciphers preference texts to Base64 and back with one AES key and IV, derived from the password
 * and salt in the settings and shared by all functions here. LooksEnciphered judges the shape
 * alone, while CanRead tries the key.
 */
#include "core/prefs/enc.h"

#include "core/settings/settings.h"
#include "platform/scene/run_wide.h"
#include "platform/storage/crypto.h"

namespace velomar::Enc {
namespace {

constexpr int kDerivationRounds = 1000;

struct DerivedKey : Crypto::AesKey {
  DerivedKey() {
    // One derivation yields both parts, the key from the front and the IV from the end. Another
    // password, salt or round count makes stored entries unreadable.
    const QByteArray material = Crypto::Pbkdf2Sha1(Settings::Get("cipher_password").toUtf8(),
                                                   Settings::Get("cipher_salt").toUtf8(),
                                                   kDerivationRounds, kKeyBytes + kIvBytes);
    key = material.first(kKeyBytes);
    iv = material.last(kIvBytes);
  }
};
constinit RunWide<DerivedKey> rijndael;

}  // namespace

QString EncryptString(const QString& sourceString) {
  return Crypto::Encrypt(*rijndael, sourceString.toUtf8()).toBase64();
}

QString DecryptString(const QString& sourceString) {
  const auto plain = Crypto::Decrypt(*rijndael, QByteArray::fromBase64(sourceString.toLatin1()));
  return QString::fromUtf8(plain.value_or(QByteArray()));
}

bool LooksEnciphered(const QString& text) {
  constexpr qsizetype kBlockBytes = 16;
  const QByteArray base64 = text.toLatin1();
  const auto decoded =
      QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
  const QByteArray& bytes = decoded.decoded;
  // Padding fills whole blocks: 5 bytes become 16, which is 24 Base64 characters. A plain key such
  // as "user_seq" fails already at decoding, since the underscore is not in this alphabet.
  return decoded && !bytes.isEmpty() && bytes.size() % kBlockBytes == 0 &&
         bytes.toBase64() == base64;
}

bool CanRead(const QString& text) {
  // Another key fails the padding check but for one time in 256; the text check catches most of
  // those.
  const auto plain = Crypto::Decrypt(*rijndael, QByteArray::fromBase64(text.toLatin1()));
  return plain && QUtf8StringView(*plain).isValidUtf8();
}

}  // namespace velomar::Enc
