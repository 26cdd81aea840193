// How the protocol writes and measures texts. All texts are UTF-8.
#pragma once

#include <string>
#include <string_view>

namespace velomar::server {

constexpr const char* YesNo(bool flag) { return flag ? "Y" : "N"; }
constexpr const char* OneZero(bool flag) { return flag ? "1" : "0"; }

std::string Replaced(std::string_view text, std::string_view part, std::string_view replacement);

// Line breaks travel as a backslash and an "n".
std::string WithEscapedBreaks(std::string_view text);

// Without the blanks that a keyboard of any edition can put around a text.
std::string_view Trimmed(std::string_view text);

// The app's length rules count 16-bit units, so an emoji counts twice.
std::size_t Utf16Length(std::string_view text);

}  // namespace velomar::server
