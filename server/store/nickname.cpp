#include "server/store/nickname.h"

#include <algorithm>
#include <array>
#include <vector>

namespace velomar::server {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

struct Range {
  char32_t first;
  char32_t last;
};

constexpr bool In(const auto& ranges, char32_t c) {
  return std::ranges::any_of(ranges, [c](Range r) { return r.first <= c && c <= r.last; });
}

// Characters that take no room and show nothing wherever they stand, Hangul fillers and the
// blank Braille cell included.
constexpr Range kInvisible[] = {
    {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
    {0x180B, 0x180F}, {0x200B, 0x200D},   {0x2060, 0x2064},   {0x206A, 0x206F},
    {0x2800, 0x2800}, {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

// Controls, and the marks that turn the direction of the text that follows.
constexpr Range kControls[] = {
    {0x0000, 0x001F}, {0x007F, 0x009F}, {0x061C, 0x061C}, {0x200E, 0x200F},
    {0x2028, 0x202E}, {0x2066, 0x2069}, {0xFFF9, 0xFFFB},
};

constexpr Range kBlanks[] = {
    {0x0009, 0x000A}, {0x000D, 0x000D}, {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680},
    {0x2000, 0x200A}, {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

// Half-width katakana and their signs, from U+FF61, as the full-width ones. The two sound marks
// become the combining ones, which are then joined to the kana before them.
constexpr std::array<char16_t, 63> kHalfWidthKana = {
    0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
    0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
    0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
    0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
    0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
    0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3, 0x3099, 0x309A,
};

constexpr char32_t kFullWidthSigns[] = {0x00A2, 0x00A3, 0x00AC, 0x00AF, 0x00A6, 0x00A5, 0x20A9};

constexpr char32_t kVoicedMark = 0x3099;
constexpr char32_t kSemiVoicedMark = 0x309A;

std::vector<char32_t> Decoded(std::string_view text) {
  std::vector<char32_t> characters;
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80         ? 1
                       : lead >> 5 == 0x6  ? 2
                       : lead >> 4 == 0xE  ? 3
                       : lead >> 3 == 0x1E ? 4
                                           : 0;
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    bool valid = length > 0 && at + length <= text.size();
    for (int i = 1; valid && i < length; ++i) {
      const auto next = static_cast<unsigned char>(text[at + i]);
      valid = (next & 0xC0) == 0x80;
      c = c << 6 | (next & 0x3F);
    }
    characters.push_back(valid ? c : kReplacement);
    at += valid ? length : 1;
  }
  return characters;
}

void Append(std::string& text, char32_t c) {
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | c >> 6);
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | c >> 12);
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | c >> 18);
    text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
    text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
}

char32_t OfUsualWidth(char32_t c) {
  if (c >= 0xFF01 && c <= 0xFF5E) return c - 0xFEE0;
  if (c >= 0xFF61 && c <= 0xFF9F) return kHalfWidthKana[c - 0xFF61];
  if (c >= 0xFFE0 && c <= 0xFFE6) return kFullWidthSigns[c - 0xFFE0];
  return c;
}

// Upper case to lower case for the Latin letters of the editions' languages, Vietnamese included.
char32_t InLowerCase(char32_t c) {
  const bool even = c % 2 == 0;
  if ((c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  if ((c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177) ||
      (c >= 0x1EA0 && c <= 0x1EF9)) {
    return even ? c + 1 : c;
  }
  if (c >= 0x139 && c <= 0x148) return even ? c : c + 1;
  if (c == 0x1A0 || c == 0x1AF) return c + 1;
  return c;
}

// The kana that a sound mark after it turns into another one.
char32_t WithMark(char32_t kana, char32_t mark) {
  const bool hiragana = kana >= 0x3041 && kana <= 0x3096;
  const char32_t katakana = hiragana ? kana + 0x60 : kana;
  const bool h_row = katakana >= 0x30CF && katakana <= 0x30DB && (katakana - 0x30CF) % 3 == 0;
  const bool k_to_t_row = (katakana >= 0x30AB && katakana <= 0x30C1 && katakana % 2 == 1) ||
                          katakana == 0x30C4 || katakana == 0x30C6 || katakana == 0x30C8;
  char32_t marked = 0;
  if (mark == kVoicedMark && (k_to_t_row || h_row)) marked = katakana + 1;
  if (mark == kSemiVoicedMark && h_row) marked = katakana + 2;
  if (mark == kVoicedMark && katakana == 0x30A6) marked = 0x30F4;
  if (mark == kVoicedMark && !hiragana && katakana >= 0x30EF && katakana <= 0x30F2) {
    marked = katakana + 8;
  }
  if (marked == 0) return 0;
  return hiragana ? marked - 0x60 : marked;
}

// Leading and vowel jamo, and a trailing one, make one syllable, as a keyboard would have typed it.
char32_t Joined(char32_t before, char32_t c) {
  constexpr char32_t kSyllables = 0xAC00, kLeads = 0x1100, kVowels = 0x1161, kTails = 0x11A7;
  constexpr int kVowelCount = 21, kTailCount = 28;
  if (before >= kLeads && before < kLeads + 19 && c >= kVowels && c < kVowels + kVowelCount) {
    return kSyllables + ((before - kLeads) * kVowelCount + (c - kVowels)) * kTailCount;
  }
  const bool open_syllable =
      before >= kSyllables && before <= 0xD7A3 && (before - kSyllables) % kTailCount == 0;
  if (open_syllable && c > kTails && c < kTails + kTailCount) return before + (c - kTails);
  if (c == kVoicedMark || c == kSemiVoicedMark) return WithMark(before, c);
  return 0;
}

}  // namespace

NameForm NameFormOf(std::string_view name) {
  NameForm form;
  std::vector<char32_t> shown;
  for (const char32_t c : Decoded(name)) {
    const bool blank = In(kBlanks, c);
    if (In(kControls, c)) form.has_controls = true;
    if (In(kInvisible, c)) {
      form.invisible_units += c >= 0x10000 ? 2 : 1;
    } else if (blank) {
      shown.push_back(' ');
    } else if (!In(kControls, c)) {
      const char32_t folded = InLowerCase(OfUsualWidth(c));
      const char32_t joined = shown.empty() ? 0 : Joined(shown.back(), folded);
      if (joined != 0) {
        shown.back() = joined;
      } else {
        shown.push_back(folded);
      }
    }
  }
  for (const char32_t c : shown) {
    const bool repeats_a_blank = c == ' ' && (form.key.empty() || form.key.back() == ' ');
    if (!repeats_a_blank) Append(form.key, c);
  }
  if (form.key.ends_with(' ')) form.key.pop_back();
  return form;
}

}  // namespace velomar::server
