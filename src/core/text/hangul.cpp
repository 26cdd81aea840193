/*
 * Converts between Hangul syllables and their letters by arithmetic on Unicode's syllable block,
 * where the code follows from the indexes of initial, medial and final. The three letter strings
 * supply those indexes, so their order must stay as it is. The medial's index also tells whether
 * it is written below the initial.
 */
#include "core/text/hangul.h"

namespace velomar::CommonUtility {
namespace {

constexpr QStringView kInitials = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
constexpr QStringView kMedials = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
constexpr QStringView kFinals = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
constexpr int kMedialCount = 21;
constexpr int kFinalCount = 28;
// Indexes 8 to 19 run from ㅗ to ㅢ and include compounds such as ㅘ, which also have a stroke on the
// right.
constexpr int kFirstMedialBelow = 8;
constexpr int kLastMedialBelow = 19;

// -1 unless the text is exactly one of the letters.
int IndexIn(QStringView letters, const QString& text) {
  return text.size() == 1 && text != " " ? int(letters.indexOf(text)) : -1;
}

bool IsSyllable(QChar character) {
  return character.unicode() >= UnicodeHangeulBase && character.unicode() <= UnicodeHangeulLast;
}

}  // namespace

QString HangulConcate(const QString& Character1, const QString& Character2,
                      const QString& Character3) {
  const int initial = IndexIn(kInitials, Character1);
  const int medial = IndexIn(kMedials, Character2);
  // No final is an empty string here. The blank that GetChracterFromString returns for it is
  // refused by IndexIn, so it must be emptied before composing again.
  const int last = Character3.isEmpty() ? 0 : IndexIn(kFinals, Character3);
  if (initial < 0 || medial < 0 || last < 0) return {};
  // For ㅎ, ㅏ and ㄴ the indexes are 18, 0 and 4: (18 * 21 + 0) * 28 + 4 = 10588, which added to
  // 0xAC00 gives 한.
  return QChar(UnicodeHangeulBase + (initial * kMedialCount + medial) * kFinalCount + last);
}

void GetChracterNumber(QChar character, int& first_number, int& second_number, int& third_number) {
  const int offset = IsSyllable(character) ? character.unicode() - UnicodeHangeulBase : 0;
  // Undoes the sum in HangulConcate: 10588 / 588 = 18, 10588 / 28 % 21 = 0 and 10588 % 28 = 4.
  first_number = offset / (kMedialCount * kFinalCount);
  second_number = offset / kFinalCount % kMedialCount;
  third_number = offset % kFinalCount;
}

void GetChracterFromString(QChar character, QChar& character1, QChar& character2,
                           QChar& character3) {
  if (!IsSyllable(character)) return;
  int initial = 0;
  int medial = 0;
  int last = 0;
  GetChracterNumber(character, initial, medial, last);
  character1 = kInitials[initial];
  character2 = kMedials[medial];
  character3 = kFinals[last];
}

bool IsCenterCharacter(int second_number) {
  return second_number >= kFirstMedialBelow && second_number <= kLastMedialBelow;
}

bool IsRightCharacter(int second_number) { return !IsCenterCharacter(second_number); }

bool IsMiddleCharacter(const QString& pText) { return IsCenterCharacter(IndexIn(kMedials, pText)); }

}  // namespace velomar::CommonUtility
