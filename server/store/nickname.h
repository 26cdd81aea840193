// How nicknames are told apart: two names that a reader cannot tell apart are one name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velomar::server {

struct NameForm {
  // The name as it is compared: in its compatibility-composed, case-folded form, so that accents
  // typed apart or together, full-width and half-width forms, sound marks and jamo typed apart,
  // and letters of either case compare alike; the characters that show nothing left out, and
  // blanks trimmed and single.
  std::string key;
  // The characters that draw something on their own: neither blanks, nor marks that sit on the
  // character before them, nor characters that take no room or have no picture.
  std::size_t drawn = 0;
  // Whether the name holds control characters, including those that turn the direction of the
  // text around, so that what is shown is not what was typed.
  bool has_controls = false;
};

// Any text; bytes that are no UTF-8 count as a character that draws.
NameForm NameFormOf(std::string_view name);

inline std::string NicknameKey(std::string_view name) { return NameFormOf(name).key; }

}  // namespace velomar::server
