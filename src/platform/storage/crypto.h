// Cipher primitives and the secure random source.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velomar::Crypto {

// AES-256 in CBC mode with PKCS #7 padding.
struct AesKey {
  static constexpr int kKeyBytes = 32;
  static constexpr int kIvBytes = 16;

  QByteArray key;
  QByteArray iv;
};

QByteArray Pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, int bytes);
QByteArray Encrypt(const AesKey& key, const QByteArray& plain);
std::optional<QByteArray> Decrypt(const AesKey& key, const QByteArray& cipher);

QByteArray RandomBytes(int count);
// A version 4 UUID as 36 characters in lower case.
QString RandomUuid();

}  // namespace velomar::Crypto
