#include "server/speech/phones.h"

#include <algorithm>
#include <map>

#include "server/course/pronunciation.h"

namespace velomar::server {
namespace {

using Table = std::map<char32_t, Variants>;

// Few Korean sounds are an English one, so most letters get the two or three that lie nearest. The
// model often hears ㅈ and ㅊ as a T or a D with a hiss after it, a breathy consonant with its
// breath after it, and the tap of ㄹ as the soft English TH.
// clang-format off
const Table kInitialPhones = {
    {U'ㄱ', {"K", "G"}},   {U'ㅋ', {"K", "K HH"}},   {U'ㄲ', {"G", "K"}},
    {U'ㄷ', {"T", "D"}},   {U'ㅌ', {"T", "T HH"}},   {U'ㄸ', {"D", "T"}},
    {U'ㅂ', {"P", "B"}},   {U'ㅍ', {"P", "P HH"}},   {U'ㅃ', {"B", "P"}},
    {U'ㅈ', {"CH", "JH", "T S", "D Z"}}, {U'ㅊ', {"CH", "T S", "CH HH"}}, {U'ㅉ', {"JH", "CH", "T S"}},
    {U'ㅅ', {"S"}},        {U'ㅆ', {"S"}},           {U'ㅎ', {"HH"}},
    {U'ㄴ', {"N"}},        {U'ㅁ', {"M"}},           {U'ㄹ', {"D", "L", "R", "DH"}},
    {U'ㅇ', {""}}};

// ㅗ and ㅜ lie further back than any English vowel; the model's dark L pulls them there. A short
// ㅏ is often heard as the English AH.
const Table kVowelPhones = {
    {U'ㅏ', {"AA", "AO", "AH"}},     {U'ㅑ', {"Y AA", "Y AO"}},
    {U'ㅓ', {"AO", "AH", "OW"}},     {U'ㅕ', {"Y AO", "Y AH"}},
    {U'ㅗ', {"OW", "OW L", "UW L"}}, {U'ㅛ', {"Y OW", "Y OW L"}},
    {U'ㅜ', {"UW", "UW L", "UW W"}}, {U'ㅠ', {"Y UW", "Y UW L"}},
    {U'ㅡ', {"UH", "IH", "UW"}},     {U'ㅣ', {"IY"}},
    {U'ㅐ', {"EH", "EY"}},           {U'ㅒ', {"Y EH", "EY"}},
    {U'ㅔ', {"EH", "EY"}},           {U'ㅖ', {"Y EH", "EY", "Y IH"}},
    {U'ㅘ', {"W AA", "W AH"}},       {U'ㅝ', {"W AH", "W AO"}},
    {U'ㅙ', {"W EH", "W EY"}},       {U'ㅞ', {"W EH", "W EY"}},
    {U'ㅚ', {"W EH", "W EY"}},       {U'ㅟ', {"W IY"}},
    {U'ㅢ', {"UH IY", "UW IY", "IY"}}};

// A stop that is not released can go unheard, and the model often hears a final ㅇ as an N.
const Table kFinalPhones = {
    {U'ㄱ', {"K", ""}}, {U'ㄷ', {"T", ""}}, {U'ㅂ', {"P", ""}},
    {U'ㄴ', {"N"}},     {U'ㅁ', {"M"}},     {U'ㅇ', {"NG", "N"}},
    {U'ㄹ', {"L"}},     {0, {""}}};
// clang-format on

// The letters that a learner slips into. A slip into a tense or breathy consonant or a gliding
// vowel is too faint for the model to tell, and listening for it fails right takes.
constexpr std::u32string_view kSlipVowels = U"ㅏㅓㅗㅜㅡㅣㅐㅑㅕㅛㅠ";
constexpr std::u32string_view kSlipInitials = U"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅎ";
constexpr char32_t kSilentInitial = U'ㅇ';
constexpr char32_t kNoFinal = 0;

// The model hears a hiss far better than where the tongue stops the breath, so a slip that brings
// one where there was none, or takes it away, stands out. An affricate that becomes a stop keeps
// its stop, and one that becomes ㅎ keeps its breath. A hum through the nose does not stand out:
// the model hears ㄴ in a right ㄷ about as often as a ㄷ.
constexpr std::u32string_view kHissing = U"ㅅㅆㅈㅉㅊ";
constexpr std::u32string_view kStopsAndBreath = U"ㄱㄲㅋㄷㄸㅌㅂㅃㅍㅎ";

bool StandsOut(char32_t from, char32_t to) {
  const bool hissed = IsOneOf(from, kHissing);
  if (!hissed) return IsOneOf(to, kHissing);
  return !IsOneOf(to, kHissing) && (IsOneOf(from, U"ㅅㅆ") || !IsOneOf(to, kStopsAndBreath));
}

// The phones that begin a syllable heard as its vowel alone.
constexpr std::string_view kVowelOnsets[] = {"AA", "AE", "AH", "AO", "EH", "ER", "EY",
                                             "IH", "IY", "OW", "UH", "UW", "W",  "Y"};

// Whether a syllable is said as its vowel alone, with no final before it running into it.
bool StandsAlone(const Variants& phones) {
  return std::ranges::any_of(phones, [](std::string_view variant) {
    return std::ranges::count(kVowelOnsets, variant.substr(0, variant.find(' '))) > 0;
  });
}

// A variant as the model hears it: a glide after a consonant that is said where a Y begins is
// lost in it, so 쟈 fits as 자 does.
std::string Plain(std::string variant) {
  for (const std::string_view palatal : {"CH Y ", "JH Y ", "SH Y ", "T S Y ", "D Z Y "}) {
    for (size_t at; (at = variant.find(palatal)) != std::string::npos;) {
      variant.erase(at + palatal.size() - 2, 2);
    }
  }
  return variant;
}

Variants InitialOf(const SpokenSyllable& syllable) {
  if (IsOneOf(syllable.initial, U"ㅅㅆ") && IsOneOf(syllable.vowel, U"ㅣㅑㅕㅛㅠㅟ")) {
    return {"SH", "S"};
  }
  if (syllable.initial == U'ㅎ' && !syllable.opens_word) return {"HH", ""};
  // Between two vowels the tongue touches only briefly for ㄴ, and the model often hears a D;
  // before ㅣ or a Y it is said against the palate instead.
  if (syllable.initial == U'ㄴ' && !syllable.opens_word && syllable.final_before == kNoFinal &&
      !IsOneOf(syllable.vowel, U"ㅣㅑㅕㅛㅠㅟ")) {
    return {"N", "D"};
  }
  // A doubled consonant is one long sound, which the final has already begun.
  if (syllable.initial == syllable.final_before && IsOneOf(syllable.initial, U"ㄴㅁㄹ")) {
    return {kFinalPhones.at(syllable.initial).front(), ""};
  }
  return kInitialPhones.at(syllable.initial);
}

Variants Combined(const Variants& heads, const Variants& tails) {
  Variants all;
  for (const std::string& head : heads) {
    for (const std::string& tail : tails) {
      all.push_back(head.empty() || tail.empty() ? head + tail : head + " " + tail);
    }
  }
  return all;
}

}  // namespace

std::vector<Variants> PhonesOf(std::string_view sound) {
  const std::u32string characters = FromUtf8(sound);
  std::vector<Variants> syllables;
  for (size_t i = 0; i < characters.size(); ++i) {
    if (const auto syllable = SyllableAt(characters, i)) {
      const Variants open = Combined(InitialOf(*syllable), kVowelPhones.at(syllable->vowel));
      syllables.push_back(Combined(open, kFinalPhones.at(syllable->final)));
    }
  }
  return syllables;
}

std::vector<Variants> PhonesOf(std::string_view sound, std::string_view hangul) {
  std::vector<Variants> syllables = PhonesOf(sound);
  const std::u32string letters = FromUtf8(hangul);
  const std::u32string regular = FromUtf8(Pronounce(hangul));
  if (regular.size() != letters.size()) return syllables;
  // A stop that a hum after it has turned into a hum may still be said as written: 박물관 with its
  // ㄱ.
  std::u32string unassimilated = regular;
  for (size_t i = 0; i < letters.size(); ++i) {
    auto said = Decompose(regular[i]);
    const auto written = Decompose(letters[i]);
    if (!said || !written || !IsOneOf(said->final, U"ㅇㄴㅁ")) continue;
    if (IsOneOf(written->final, U"ㄱㄷㅂ") && written->final != said->final) {
      said->final = written->final;
      unassimilated[i] = *Compose(*said);
    }
  }
  for (const std::u32string& reading : {regular, unassimilated}) {
    const std::vector<Variants> other = PhonesOf(ToUtf8(reading));
    if (other.size() != syllables.size()) continue;
    for (size_t i = 0; i < syllables.size(); ++i) {
      for (const std::string& variant : other[i]) {
        if (std::ranges::count(syllables[i], variant) == 0) syllables[i].push_back(variant);
      }
    }
  }
  return syllables;
}

std::vector<std::vector<Slip>> SlipsOf(std::string_view hangul,
                                       const std::vector<Variants>& expected) {
  const std::u32string letters = FromUtf8(hangul);
  const std::u32string sound = FromUtf8(Pronounce(hangul));
  std::vector<size_t> places;
  for (size_t i = 0; i < letters.size(); ++i) {
    if (Decompose(letters[i])) places.push_back(i);
  }
  if (places.size() != expected.size()) return {};

  std::vector<std::vector<Slip>> slips(places.size());
  for (size_t i = 0; i < places.size(); ++i) {
    const Syllable original = *Decompose(letters[places[i]]);
    const bool alone = original.initial == kSilentInitial && StandsAlone(expected[i]);
    std::vector<std::pair<Syllable, Slip::Kind>> changed;
    for (const char32_t vowel : kSlipVowels) {
      changed.push_back({{original.initial, vowel, original.final}, Slip::kVowel});
    }
    // The final before, within the word, as it is said.
    const std::optional<SpokenSyllable> spoken = SyllableAt(sound, places[i]);
    const bool joined = spoken && !spoken->opens_word;
    const char32_t final_before = joined ? spoken->final_before : kNoFinal;
    const char32_t said_initial = spoken ? spoken->initial : original.initial;
    for (const char32_t initial : kSlipInitials) {
      // A consonant that only lengthens the final before it cannot be heard, nor a hum left out
      // after a hum, and ㄹ between two vowels is a tap too short for the model to tell from none.
      if (initial == final_before) continue;
      const bool hum = IsOneOf(said_initial, U"ㄴㅁ") && IsOneOf(final_before, U"ㄴㅁㅇ");
      if (initial == kSilentInitial && hum) continue;
      const bool tap = IsOneOf(initial, U"ㄹㅇ") && IsOneOf(said_initial, U"ㄹㅇ");
      if (joined && final_before == kNoFinal && tap) continue;
      const Slip::Kind kind = initial == kSilentInitial && !alone    ? Slip::kDroppedConsonant
                              : StandsOut(original.initial, initial) ? Slip::kClearConsonant
                              : alone                                ? Slip::kAddedConsonant
                                                                     : Slip::kConsonant;
      changed.push_back({{initial, original.vowel, original.final}, kind});
    }
    for (const auto& [syllable, kind] : changed) {
      std::u32string said = letters;
      said[places[i]] = *Compose(syllable);
      const std::vector<Variants> phones = PhonesOf(Pronounce(ToUtf8(said)));
      if (phones.size() != places.size()) continue;
      Variants own;
      for (const std::string& variant : phones[i]) {
        const auto alike = [&](const std::string& right) { return Plain(right) == Plain(variant); };
        if (std::ranges::none_of(expected[i], alike) && std::ranges::count(own, variant) == 0) {
          own.push_back(variant);
        }
      }
      const bool known =
          std::ranges::any_of(slips[i], [&](const Slip& slip) { return slip.phones == own; });
      if (!own.empty() && !known) slips[i].push_back({said[places[i]], own, kind});
    }
  }
  return slips;
}

}  // namespace velomar::server
