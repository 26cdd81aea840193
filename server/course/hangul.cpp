/*
 * Converts between UTF-8, code points and the letters of a syllable. Unicode orders its syllables
 * by initial, then vowel, then ending, so Decompose and Compose are plain arithmetic on the
 * positions in kInitials, kVowels and kFinals. Reordering those tables would break both.
 */
#include "server/course/hangul.h"

#include <array>
#include <bit>

namespace velomar::server {
namespace {

constexpr char32_t kFirstSyllable = U'가';
constexpr char32_t kLastSyllable = U'힣';
constexpr size_t kEndings = kFinals.size() + 1;  // The first ending is no final at all.

}  // namespace

std::optional<Syllable> Decompose(char32_t character) {
  if (character < kFirstSyllable || character > kLastSyllable) return std::nullopt;
  // For 한 the offset is 10588, which gives open 378 and ending 4. Then 378 / 21 is 18 for ㅎ, the
  // remainder 0 is ㅏ, and ending 4 is kFinals[3], ㄴ.
  const size_t open = (character - kFirstSyllable) / kEndings;
  const size_t ending = (character - kFirstSyllable) % kEndings;
  return Syllable{kInitials[open / kVowels.size()], kVowels[open % kVowels.size()],
                  ending == 0 ? U'\0' : kFinals[ending - 1]};
}

std::optional<char32_t> Compose(const Syllable& syllable) {
  const auto [initial, vowel, final] = syllable;
  if (!IsOneOf(initial, kInitials) || !IsOneOf(vowel, kVowels)) return std::nullopt;
  if (final && !IsOneOf(final, kFinals)) return std::nullopt;
  const size_t open = kInitials.find(initial) * kVowels.size() + kVowels.find(vowel);
  return kFirstSyllable + open * kEndings + (final ? kFinals.find(final) + 1 : 0);
}

std::string SyllableOf(std::u32string letters) {
  if (letters.size() > 3) return {};
  // Two letters get a null final, which Compose accepts. With fewer, the vowel is null too and the
  // result is empty.
  letters.resize(3);
  const auto syllable = Compose({letters[0], letters[1], letters[2]});
  return syllable ? ToUtf8(*syllable) : "";
}

std::u32string FromUtf8(std::string_view text) {
  std::u32string characters;
  for (const unsigned char byte : text) {
    const int lead_bits = std::countl_one(byte);
    // The count of leading ones is 0 for ASCII, 1 for a trailing byte and 2 to 4 for a lead byte.
    // 가 is EA B0 80: the lead leaves 0xA, and the trailing bytes extend it to 0x2B0 and then
    // 0xAC00.
    const char32_t payload = byte & (0x7F >> lead_bits);
    if (lead_bits == 1 && !characters.empty()) {
      characters.back() = characters.back() << 6 | payload;
    } else {
      characters += payload;
    }
  }
  return characters;
}

std::string ToUtf8(char32_t character) {
  constexpr std::array<char32_t, 4> kLeads = {0x00, 0xC0, 0xE0, 0xF0};
  // Each limit passed adds one trailing byte, so U+AC00 has two and its lead byte is 0xE0 | 0xA.
  int trailing = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
  std::string bytes(1, static_cast<char>(kLeads[trailing] | character >> 6 * trailing));
  while (trailing-- > 0) bytes += static_cast<char>(0x80 | (character >> 6 * trailing & 0x3F));
  return bytes;
}

std::string ToUtf8(std::u32string_view text) {
  std::string bytes;
  for (const char32_t character : text) bytes += ToUtf8(character);
  return bytes;
}

}  // namespace velomar::server
