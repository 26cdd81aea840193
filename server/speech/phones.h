// Korean as the English acoustic model hears it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velomar::server {

// The ways to say one syllable, each a row of phones: "K AA M".
using Variants = std::vector<std::string>;

// One entry for each syllable of a text that Pronounce has respelt.
std::vector<Variants> PhonesOf(std::string_view sound);

// The syllables of a phrase whose sound respells it otherwise than the regular sound changes would:
// a learner who reads it may say it either way.
std::vector<Variants> PhonesOf(std::string_view sound, std::string_view hangul);

// A syllable that a learner may say in place of another: its letter, its phones, and what changed.
struct Slip {
  enum Kind { kVowel, kConsonant, kAddedConsonant, kDroppedConsonant, kClearConsonant };
  char32_t syllable = 0;
  Variants phones;
  // An added consonant comes before a vowel that stood alone; a dropped one leaves it alone. A
  // clear one brings a hiss or takes it away, or brings a hum through the nose, where there was
  // none.
  Kind kind = kVowel;
};

// For each syllable of `hangul`, whose phones are `expected`, the syllables with another vowel or
// another first consonant, each with only the phones that the expected one lacks. Slips that
// sound like the expected syllable are left out.
std::vector<std::vector<Slip>> SlipsOf(std::string_view hangul,
                                       const std::vector<Variants>& expected);

}  // namespace velomar::server
