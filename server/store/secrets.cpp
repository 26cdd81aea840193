/*
 * All of this works on a 32-byte block, the size of a SHA-256 result. Random bytes and plain
 * digests leave as hexadecimal, while a keyed hash is cut down to a short code. Nothing is kept
 * between calls, and a failing random source or HMAC throws instead of returning a value.
 */
#include "server/store/secrets.h"

#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <array>
#include <span>
#include <stdexcept>

namespace velomar::server {
namespace {

using Block = std::array<unsigned char, SHA256_DIGEST_LENGTH>;

constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kPassCodeLetters = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr std::size_t kPassCodeLength = 8;

const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Hex(const Block& block) {
  std::string text;
  // The high half of the byte comes first: 175 is 10 and 15, so it gives "af". A block becomes 64
  // characters.
  for (const unsigned char byte : block) text += {kHexDigits[byte / 16], kHexDigits[byte % 16]};
  return text;
}

}  // namespace

std::string NewSecret() {
  Block block;
  if (RAND_bytes(block.data(), block.size()) != 1) {
    throw std::runtime_error("the secure random source failed");
  }
  return Hex(block);
}

std::string Digest(std::string_view secret) {
  Block block;
  SHA256(BytesOf(secret), secret.size(), block.data());
  return Hex(block);
}

std::string DerivePassCode(std::string_view device_key, std::string_view nonce) {
  Block block;
  if (!HMAC(EVP_sha256(), device_key.data(), static_cast<int>(device_key.size()), BytesOf(nonce),
            nonce.size(), block.data(), nullptr)) {
    throw std::runtime_error("a pass code could not be derived");
  }
  std::string code;
  for (const unsigned char byte : std::span(block).first<kPassCodeLength>()) {
    // The 32 letters divide 256 evenly, so the remainder favours none of them. A byte of 37 gives
    // index 5, the letter "7".
    code += kPassCodeLetters[byte % kPassCodeLetters.size()];
  }
  return code;
}

}  // namespace velomar::server
