/*
 * Wraps OpenSSL for the app's storage and ids. Encrypt and Decrypt share RunAes, which differs
 * between them just by a direction flag, while RandomUuid builds on RandomBytes. A failed key
 * derivation or random source ends the program, whereas failed decryption is an ordinary empty
 * result.
 */
#include "platform/storage/crypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <QUuid>
#include <memory>

namespace velomar::Crypto {
namespace {

// The values are those that EVP_CipherInit takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(const QByteArray& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.constData());
}

unsigned char* Out(QByteArray& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

std::optional<QByteArray> RunAes(const AesKey& key, const QByteArray& input, Direction direction) {
  // OpenSSL gets bare pointers and reads 32 and 16 bytes from them, so other lengths must be
  // turned away first.
  if (key.key.size() != AesKey::kKeyBytes || key.iv.size() != AesKey::kIvBytes) return std::nullopt;
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
      EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes, so one spare block is enough: 20 bytes of input encrypt to 32, and
  // 16 also to 32.
  QByteArray output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
  int body = 0;
  int tail = 0;
  if (!EVP_CipherInit(context.get(), EVP_aes_256_cbc(), In(key.key), In(key.iv), int(direction)) ||
      !EVP_CipherUpdate(context.get(), Out(output), &body, In(input), int(input.size())) ||
      !EVP_CipherFinal(context.get(), Out(output) + body, &tail)) {
    return std::nullopt;
  }
  return output.first(body + tail);
}

}  // namespace

QByteArray Pbkdf2Sha1(const QByteArray& password, const QByteArray& salt, int rounds, int bytes) {
  QByteArray derived(bytes, '\0');
  if (!PKCS5_PBKDF2_HMAC_SHA1(password.constData(), int(password.size()), In(salt),
                              int(salt.size()), rounds, bytes, Out(derived))) {
    qFatal("Key derivation failed");
  }
  return derived;
}

QByteArray Encrypt(const AesKey& key, const QByteArray& plain) {
  // A key or IV of the wrong length leaves no value, and value() then throws.
  return RunAes(key, plain, Direction::Encrypt).value();
}

std::optional<QByteArray> Decrypt(const AesKey& key, const QByteArray& cipher) {
  return RunAes(key, cipher, Direction::Decrypt);
}

QByteArray RandomBytes(int count) {
  QByteArray bytes(count, '\0');
  // Stops the program rather than hand out the buffer of zeros.
  if (RAND_bytes(Out(bytes), count) != 1) qFatal("The secure random source failed");
  return bytes;
}

QString RandomUuid() {
  QByteArray bytes = RandomBytes(16);
  bytes[6] = char((bytes[6] & 0x0f) | 0x40);  // Version 4.
  bytes[8] = char((bytes[8] & 0x3f) | 0x80);  // The RFC 4122 variant.
  return QUuid::fromRfc4122(bytes).toString(QUuid::WithoutBraces);
}

}  // namespace velomar::Crypto
