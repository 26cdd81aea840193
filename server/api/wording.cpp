/*
 * Text helpers that work on the bytes of UTF-8 without decoding whole characters.
 */
#include "server/api/wording.h"

namespace velomar::server {

std::string Replaced(std::string_view text, std::string_view part, std::string_view replacement) {
  std::string result;
  // Each search starts behind the last match, so a replacement is never searched again. The part
  // must not be empty: it would be found at 0 forever.
  for (std::size_t at = 0; (at = text.find(part)) != text.npos;) {
    result.append(text.substr(0, at)).append(replacement);
    text.remove_prefix(at + part.size());
  }
  return result.append(text);
}

std::string WithEscapedBreaks(std::string_view text) {
  return Replaced(Replaced(text, "\r", ""), "\n", "\\n");
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks[] = {" ", "\t", "\r", "\n", "\u00A0", "\u3000"};
  std::size_t size_before = 0;
  // Blanks can be mixed, as in a tab behind a space, so rounds go on until one removes nothing.
  do {
    size_before = text.size();
    for (const std::string_view blank : kBlanks) {
      if (text.starts_with(blank)) text.remove_prefix(blank.size());
      if (text.ends_with(blank)) text.remove_suffix(blank.size());
    }
  } while (text.size() < size_before);
  return text;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t units = 0;
  for (const unsigned char byte : text) {
    const bool continues_a_character = (byte & 0xC0) == 0x80;
    // Lead bytes from 0xF0 start four-byte characters, which need two UTF-16 units.
    const bool starts_a_surrogate_pair = byte >= 0xF0;
    if (!continues_a_character) units += starts_a_surrogate_pair ? 2 : 1;
  }
  return units;
}

}  // namespace velomar::server
