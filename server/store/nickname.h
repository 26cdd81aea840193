// How nicknames are told apart: two names that a reader cannot tell apart are one name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velomar::server {

struct NameForm {
  // The name as it is compared: blanks trimmed and single, full-width and half-width forms folded
  // to their usual ones, letters in lower case, and the characters that show nothing left out.
  std::string key;
  // The 16-bit units of the characters that show nothing, such as zero-width spaces and Hangul
  // fillers.
  std::size_t invisible_units = 0;
  // Whether the name holds control characters, including those that turn the direction of the
  // text around, so that what is shown is not what was typed.
  bool has_controls = false;
};

// Any text; bytes that are no UTF-8 count as a character that shows.
NameForm NameFormOf(std::string_view name);

inline std::string NicknameKey(std::string_view name) { return NameFormOf(name).key; }

}  // namespace velomar::server
