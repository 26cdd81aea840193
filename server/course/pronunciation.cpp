/*
 * Respells Korean as it sounds, working from left to right on one pair of neighbouring syllables
 * at a time. The changed second syllable is written back and becomes the first of the next pair,
 * so a change can affect what follows. Blanks and marks are no syllables, so no sound change
 * crosses them. SoundAlike and SyllableAt expect text that has already been respelt.
 */
#include "server/course/pronunciation.h"

#include <utility>

namespace velomar::server {
namespace {

constexpr std::u32string_view kClusters = U"ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ";

// The part of a final that stays in its syllable (0 for none) and the part that can move on.
std::pair<char32_t, char32_t> Split(char32_t final) {
  // ㄺ splits into ㄹ and ㄱ, while a single final can move as a whole. An open syllable gives two
  // nulls.
  if (!IsOneOf(final, kClusters)) return {0, final};
  return {Replaced(final, kClusters, U"ㄱㄴㄴㄹㄹㄹㄹㄹㄹㄹㅂ"),
          Replaced(final, kClusters, U"ㅅㅈㅎㄱㅁㅂㅅㅌㅍㅎㅅ")};
}

char32_t Unreleased(char32_t final) {
  // A cluster is first reduced to one letter and then to its stop, so ㅄ becomes ㅂ and ㅋ becomes ㄱ.
  const char32_t single = Replaced(final, kClusters, U"ㄱㄴㄴㄱㅁㄹㄹㄹㅂㄹㅂ");
  return Replaced(single, U"ㄲㅋㅅㅆㅈㅊㅌㅎㅍ", U"ㄱㄱㄷㄷㄷㄷㄷㄷㅂ");
}

char32_t Aspirated(char32_t consonant) { return Replaced(consonant, U"ㄱㄷㅂㅈ", U"ㅋㅌㅍㅊ"); }

// 좋다 is 조타 and 좋아요 is 조아요.
void DissolveFinalH(Syllable& first, Syllable& second) {
  const auto [stays, moves] = Split(first.final);
  // Before other initials the ㅎ stays for the later steps: 놓는 passes through ㄷ and ends as 논는.
  if (moves != U'ㅎ' || !IsOneOf(second.initial, U"ㄱㄷㅈㅅㅇ")) return;
  first.final = stays;
  second.initial = second.initial == U'ㅅ' ? U'ㅆ' : Aspirated(second.initial);
}

// 음악 is 으막, 축하 is 추카 and 같이 is 가치.
void CarryFinalOver(Syllable& first, Syllable& second) {
  const auto [stays, moves] = Split(first.final);
  if (!moves || moves == U'ㅇ') return;
  if (second.initial == U'ㅇ') {
    second.initial = moves;
  } else if (second.initial == U'ㅎ' && IsOneOf(Unreleased(moves), U"ㄱㄷㅂ")) {
    // ㅈ keeps its own aspirate, as in 맞히다, 마치다. Other finals become a stop first, so the ㅅ of 못하다
    // goes through ㄷ to ㅌ and gives 모타다.
    second.initial = Aspirated(moves == U'ㅈ' ? moves : Unreleased(moves));
  } else {
    return;
  }
  first.final = stays;
  if (second.vowel == U'ㅣ') second.initial = Replaced(second.initial, U"ㄷㅌ", U"ㅈㅊ");
}

// 신라 is 실라, 종로 is 종노 and 합니다 is 함니다.
void Assimilate(Syllable& first, Syllable& second) {
  if (IsOneOf(first.final, U"ㄴㄹ") && IsOneOf(second.initial, U"ㄴㄹ")) {
    if (first.final != second.initial) first.final = second.initial = U'ㄹ';
    return;
  }
  // This must come before the next rule, which needs the new ㄴ: 독립 becomes 독닙 and then 동닙.
  if (first.final && second.initial == U'ㄹ') second.initial = U'ㄴ';
  if (IsOneOf(second.initial, U"ㄴㅁ")) first.final = Replaced(first.final, U"ㄱㄷㅂ", U"ㅇㄴㅁ");
}

std::u32string Merged(std::string_view sound) {
  std::u32string merged;
  for (const char32_t character : FromUtf8(sound)) {
    auto syllable = Decompose(character);
    // Blanks and marks are left out, so they make no difference to the comparison.
    if (!syllable) continue;
    syllable->vowel = Replaced(syllable->vowel, U"ㅐㅒㅙㅚ", U"ㅔㅖㅞㅞ");
    merged += *Compose(*syllable);
  }
  return merged;
}

}  // namespace

std::string Pronounce(std::string_view hangul) {
  std::u32string text = FromUtf8(hangul);
  for (size_t i = 0; i < text.size(); ++i) {
    auto first = Decompose(text[i]);
    if (!first) continue;
    auto second = Decompose(text[i + 1]);  // Past the end stands a null.
    if (second) {
      // ㅎ has to go first, or the next step would carry it over and turn 좋아요 into 조하요.
      DissolveFinalH(*first, *second);
      CarryFinalOver(*first, *second);
    }
    // Carrying over needs the written final, so it is reduced only now. Assimilate knows only the
    // reduced stops, so it has to follow: 꽃만 becomes 꼳만 and then 꼰만.
    first->final = Unreleased(first->final);
    if (second) {
      Assimilate(*first, *second);
      text[i + 1] = *Compose(*second);
    }
    text[i] = *Compose(*first);
  }
  return ToUtf8(text);
}

bool SoundAlike(std::string_view first, std::string_view second) {
  return Merged(first) == Merged(second);
}

std::optional<SpokenSyllable> SyllableAt(std::u32string_view sound, size_t index) {
  const auto at = [sound](size_t i) { return Decompose(i < sound.size() ? sound[i] : 0); };
  const auto syllable = at(index);
  if (!syllable) return std::nullopt;
  const auto before = index > 0 ? at(index - 1) : std::nullopt;
  // The start of the text, a blank or a mark before the syllable makes it open a word. A null
  // final_before alone would not tell that from an open syllable before it.
  return SpokenSyllable{*syllable, !before, before.value_or(Syllable{}).final,
                        at(index + 1).value_or(Syllable{}).initial};
}

}  // namespace velomar::server
