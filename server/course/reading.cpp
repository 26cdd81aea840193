/*
 * Spells Korean sound in the three learners' languages at once, one syllable at a time. For each
 * syllable that SyllableAt finds, PartsOf picks one table row each for the initial, the vowel and
 * the final, and the three writers join the columns of their own language. The letters alone do
 * not settle the spelling: the writers also look at the final before, the initial after and
 * whether the syllable opens a word. The tables are constant and nothing is kept between calls.
 */
#include "server/course/reading.h"

#include <algorithm>

#include "server/course/pronunciation.h"

namespace velomar::server {
namespace {

using KanaRow = std::array<std::string_view, 5>;
enum KanaColumn { kA, kI, kU, kE, kO };

// The kana row is empty for ㅇ alone, so InKatakana must take the vowel's own kana for it and never
// index the row.
struct Consonant {
  char32_t letter;
  std::string_view roman;
  std::string_view vietnamese;
  KanaRow kana;
};

// After ㅁ, ㅑ takes column kI and its glide, ミ + ャ = ミャ; after ㅇ it is ヤ. A row that leaves the
// glide out has an empty one, and the column's kana then stands alone.
struct Vowel {
  char32_t letter;
  std::string_view roman;
  std::string_view vietnamese;
  std::string_view kana;  // Without a consonant.
  KanaColumn column;      // After a consonant: the kana of this column, then the glide.
  std::string_view glide;
};

struct Final {
  char32_t letter;
  std::string_view roman;
  std::string_view vietnamese;
  std::string_view kana;
};

constexpr KanaRow kKa = {"カ", "キ", "ク", "ケ", "コ"};
constexpr KanaRow kTa = {"タ", "ティ", "トゥ", "テ", "ト"};
constexpr KanaRow kPa = {"パ", "ピ", "プ", "ペ", "ポ"};
constexpr KanaRow kSa = {"サ", "シ", "ス", "セ", "ソ"};
// The ュ that ends this row's kU entry, and that of the voiced ㅈ below, is how InKatakana
// recognises the palatal rows.
constexpr KanaRow kCha = {"チャ", "チ", "チュ", "チェ", "チョ"};

// clang-format off
constexpr Consonant kConsonants[] = {
    {U'ㄱ', "g", "k", kKa},   {U'ㅋ', "k", "kh", kKa},    {U'ㄲ', "kk", "kk", kKa},
    {U'ㄷ', "d", "t", kTa},   {U'ㅌ', "t", "th", kTa},    {U'ㄸ', "tt", "tt", kTa},
    {U'ㅂ', "b", "p", kPa},   {U'ㅍ', "p", "ph", kPa},    {U'ㅃ', "pp", "pp", kPa},
    {U'ㅈ', "j", "ch", kCha}, {U'ㅊ', "ch", "chh", kCha}, {U'ㅉ', "jj", "cch", kCha},
    {U'ㅅ', "s", "x", kSa},   {U'ㅇ', "", "", {}},        {U'ㅆ', "ss", "xx", kSa},
    {U'ㄴ', "n", "n", {"ナ", "ニ", "ヌ", "ネ", "ノ"}},
    {U'ㄹ', "r", "r", {"ラ", "リ", "ル", "レ", "ロ"}},
    {U'ㅁ', "m", "m", {"マ", "ミ", "ム", "メ", "モ"}},
    {U'ㅎ', "h", "h", {"ハ", "ヒ", "フ", "ヘ", "ホ"}}};

// Each letter for which IsVoiced can hold needs a row here, because PartsOf then searches this
// table alone.
constexpr Consonant kVoicedConsonants[] = {
    {U'ㄱ', "g", "g", {"ガ", "ギ", "グ", "ゲ", "ゴ"}},
    {U'ㄷ', "d", "đ", {"ダ", "ディ", "ドゥ", "デ", "ド"}},
    {U'ㅂ', "b", "b", {"バ", "ビ", "ブ", "ベ", "ボ"}},
    {U'ㅈ', "j", "ch", {"ジャ", "ジ", "ジュ", "ジェ", "ジョ"}}};

constexpr Vowel kVowelReadings[] = {
    {U'ㅏ', "a", "a", "ア", kA},               {U'ㅑ', "ya", "ya", "ヤ", kI, "ャ"},
    {U'ㅓ', "eo", "ơ", "オ", kO},              {U'ㅕ', "yeo", "yơ", "ヨ", kI, "ョ"},
    {U'ㅗ', "o", "ô", "オ", kO},               {U'ㅛ', "yo", "yô", "ヨ", kI, "ョ"},
    {U'ㅜ', "u", "u", "ウ", kU},               {U'ㅠ', "yu", "yu", "ユ", kI, "ュ"},
    {U'ㅡ', "eu", "ư", "ウ", kU},              {U'ㅣ', "i", "i", "イ", kI},
    {U'ㅐ', "ae", "e", "エ", kE},              {U'ㅒ', "yae", "ye", "イェ", kE},
    {U'ㅔ', "e", "ê", "エ", kE},               {U'ㅖ', "ye", "yê", "イェ", kE},
    {U'ㅘ', "wa", "oa", "ワ", kU, "ァ"},       {U'ㅝ', "wo", "uơ", "ウォ", kU, "ォ"},
    {U'ㅙ', "wae", "oe", "ウェ", kU, "ェ"},    {U'ㅞ', "we", "uê", "ウェ", kU, "ェ"},
    {U'ㅚ', "oe", "uê", "ウェ", kU, "ェ"},     {U'ㅟ', "wi", "uy", "ウィ", kU, "ィ"},
    {U'ㅢ', "ui", "ưi", "ウイ", kI}};

// Only these seven sounds can close a syllable, so other finals must have been respelt before the
// lookup. The row for 0 gives an open syllable empty strings, which spares the writers a special
// case.
constexpr Final kFinalReadings[] = {
    {U'ㄱ', "k", "c", "ク"}, {U'ㄷ', "t", "t", "ッ"}, {U'ㅂ', "p", "p", "プ"},
    {U'ㄴ', "n", "n", "ン"}, {U'ㅁ', "m", "m", "ム"}, {U'ㅇ', "ng", "ng", "ン"},
    {U'ㄹ', "l", "l", "ル"}, {0, "", "", ""}};
// clang-format on

template <typename Row, size_t N>
Row RowOf(const Row (&table)[N], char32_t letter) {
  // The result of the search is dereferenced unchecked: the letter must have a row in the table.
  return *std::ranges::find(table, letter, &Row::letter);
}

// Holds copies of the rows, not references, so PartsOf can change an initial without touching the
// constant tables.
struct Parts {
  Consonant initial;
  Vowel vowel;
  Final final;
};

Parts PartsOf(const SpokenSyllable& syllable) {
  Consonant initial = syllable.IsVoiced() ? RowOf(kVoicedConsonants, syllable.initial)
                                          : RowOf(kConsonants, syllable.initial);
  // A ㄹ after a ㄹ continues the "l" that the final table has just written: 달라 becomes "dal" +
  // "la", not "dalra". The kana stay as they are.
  if (syllable.initial == U'ㄹ' && syllable.final_before == U'ㄹ') {
    initial.roman = initial.vietnamese = "l";
  }
  return {initial, RowOf(kVowelReadings, syllable.vowel), RowOf(kFinalReadings, syllable.final)};
}

std::string Romanized(const SpokenSyllable& syllable) {
  const auto [initial, vowel, final] = PartsOf(syllable);
  // Without the hyphen, "ng" before a vowel would read as n and g.
  std::string text = syllable.final_before == U'ㅇ' && syllable.initial == U'ㅇ' ? "-" : "";
  return text.append(initial.roman).append(vowel.roman).append(final.roman);
}

std::string InVietnamese(const SpokenSyllable& syllable) {
  const auto [initial, vowel, final] = PartsOf(syllable);
  // Syllables of one word are joined by hyphens: 한국, with its ㄱ voiced, gives "han" and then
  // "-guc".
  std::string text = syllable.opens_word ? "" : "-";
  text += initial.vietnamese;
  // Before these vowels a Vietnamese "g" needs its "h" to stay hard.
  if (initial.vietnamese == "g" && IsOneOf(syllable.vowel, U"ㅣㅐㅔ")) text += "h";
  return text.append(vowel.vietnamese).append(final.vietnamese);
}

std::string InKatakana(const SpokenSyllable& syllable) {
  const auto [initial, vowel, final] = PartsOf(syllable);
  // A tense initial is heard as a stop before it, so 오빠 is オッパ. After a final the stop is already
  // written by the syllable before, and a second ッ would double it.
  std::string text = IsOneOf(syllable.initial, U"ㄲㄸㅃㅆㅉ") && !syllable.final_before ? "ッ" : "";
  if (syllable.initial == U'ㅇ') {
    text += vowel.kana;
  } else {
    // チュ is two kana already, so a glide joins チ: 죄 is チェ.
    const bool palatal_glide = initial.kana[kU].ends_with("ュ") && !vowel.glide.empty();
    // With the vowel's own column, kU, 죄 would come out as チュェ. Vowels without a glide keep their
    // column, so 자 is still チャ.
    text.append(initial.kana[palatal_glide ? kI : vowel.column]).append(vowel.glide);
  }
  // A final that runs into a consonant of its own group becomes ッ instead of ク or プ: 학꾜 is ハッキョ.
  // Final ㄷ needs no test, since its kana is ッ anyway.
  const bool doubles = (syllable.final == U'ㄱ' && IsOneOf(syllable.initial_after, U"ㄱㅋㄲ")) ||
                       (syllable.final == U'ㅂ' && IsOneOf(syllable.initial_after, U"ㅂㅍㅃ"));
  return text.append(doubles ? "ッ" : final.kana);
}

}  // namespace

// Spaces are kept in all three versions, while any other character that SyllableAt does not take
// as a syllable adds nothing. An empty sound gives three empty strings.
Text ReadingOf(std::string_view sound) {
  const std::u32string characters = FromUtf8(sound);
  Text reading;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (const auto syllable = SyllableAt(characters, i)) {
      reading[Language::English] += Romanized(*syllable);
      reading[Language::Japanese] += InKatakana(*syllable);
      reading[Language::Vietnamese] += InVietnamese(*syllable);
    } else if (characters[i] == U' ') {
      for (const Language language : kLanguages) reading[language] += ' ';
    }
  }
  return reading;
}

}  // namespace velomar::server
