// How written Korean is pronounced.
#pragma once

#include <string>
#include <string_view>

#include "server/course/hangul.h"

namespace velomar::server {

// Respells each word by the regular sound changes: 감사합니다 gives 감사함니다, 있어요 gives
// 이써요. Only the seven finals ㄱㄴㄷㄹㅁㅂㅇ remain. As in romanization, the tensing of a
// consonant after a stop is not written.
std::string Pronounce(std::string_view hangul);

// Whether two respelt texts cannot be told apart by ear, as 개 and 게 cannot.
bool SoundAlike(std::string_view first, std::string_view second);

// A syllable of a respelt text with what its sound depends on.
struct SpokenSyllable : Syllable {
  bool opens_word = true;
  char32_t final_before = 0;   // Within the word.
  char32_t initial_after = 0;  // Within the word.

  // ㄱ, ㄷ, ㅂ and ㅈ are voiced between voiced sounds.
  bool IsVoiced() const {
    return IsOneOf(initial, U"ㄱㄷㅂㅈ") && !opens_word && !IsOneOf(final_before, U"ㄱㄷㅂ");
  }
};

// The character at `index` in its surroundings, or nothing when it is no syllable.
std::optional<SpokenSyllable> SyllableAt(std::u32string_view sound, size_t index);

}  // namespace velomar::server
