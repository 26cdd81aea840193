// Hangul syllables and their letters. A letter is the form that stands alone in a text (ㄱ, ㅏ).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velomar::server {

inline constexpr std::u32string_view kInitials = U"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
inline constexpr std::u32string_view kVowels = U"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
inline constexpr std::u32string_view kFinals =
    U"ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";

struct Syllable {
  char32_t initial = 0;
  char32_t vowel = 0;
  char32_t final = 0;  // 0 in an open syllable.
};

// Nothing for a character that is no syllable, or for letters that make none.
std::optional<Syllable> Decompose(char32_t character);
std::optional<char32_t> Compose(const Syllable& syllable);

// The syllable of an initial, a vowel and perhaps a final; an empty text when they make none.
std::string SyllableOf(std::u32string letters);

constexpr bool IsOneOf(char32_t letter, std::u32string_view letters) {
  return letters.find(letter) != letters.npos;
}

// The letter of `to` that stands where `letter` does in `from`; any other letter stays.
constexpr char32_t Replaced(char32_t letter, std::u32string_view from, std::u32string_view to) {
  return IsOneOf(letter, from) ? to[from.find(letter)] : letter;
}

// Whether a vowel is written to the right of the initial, not under it.
constexpr bool StandsBeside(char32_t vowel) { return IsOneOf(vowel, U"ㅏㅐㅑㅒㅓㅔㅕㅖㅣ"); }

std::u32string FromUtf8(std::string_view text);
std::string ToUtf8(std::u32string_view text);
std::string ToUtf8(char32_t character);

}  // namespace velomar::server
