// Composing Hangul syllables from their letters and taking them apart again.
#pragma once

#include <QString>

namespace velomar::CommonUtility {

inline constexpr char16_t UnicodeHangeulBase = 0xAC00;
inline constexpr char16_t UnicodeHangeulLast = 0xD7A3;

// The syllable of an initial, a medial and an optional final; empty when one does not fit its
// place.
QString HangulConcate(const QString& Character1, const QString& Character2,
                      const QString& Character3);

// The indexes of a syllable's letters; all 0 for any other character.
void GetChracterNumber(QChar character, int& first_number, int& second_number, int& third_number);
// A syllable's letters, with a blank for no final. Any other character leaves the three alone.
void GetChracterFromString(QChar character, QChar& character1, QChar& character2,
                           QChar& character3);

// Whether a medial is written below the initial, or to its right.
bool IsCenterCharacter(int second_number);
bool IsRightCharacter(int second_number);
bool IsMiddleCharacter(const QString& pText);

}  // namespace velomar::CommonUtility
