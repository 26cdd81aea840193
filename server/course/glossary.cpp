/*
 * Turns the definition lines of the course into phrases and works out the sound, reading and media
 * file names of each. Definitions go into two maps, and the look-ups return copies from them.
 * Definitions and undefined single syllables take the same path through Spoken, which also orders
 * the voice and picture in media_. The list of media can therefore still grow after the
 * definitions are read, and is complete only when the last page has been looked up.
 */
#include "server/course/glossary.h"

#include <algorithm>
#include <charconv>

#include "server/course/pronunciation.h"
#include "server/course/reading.h"

namespace velomar::server {
namespace {

// Named after its content, a file that a device has cached can never be out of date.
std::string FileName(std::string_view folder, std::string_view content, std::string_view suffix) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const unsigned char byte : content) hash = (hash ^ byte) * 0x100000001b3;
  // Sixteen hex digits hold any 64-bit hash, so to_chars cannot run out of room. Leading zeros are
  // not written.
  std::array<char, 16> digits{};
  char* const end = std::to_chars(digits.data(), digits.data() + digits.size(), hash, 16).ptr;
  return std::string(folder).append(digits.data(), end).append(suffix);
}

bool IsHangulOrDigit(char32_t character) {
  return Decompose(character) || IsOneOf(character, kInitials) || IsOneOf(character, kVowels) ||
         IsOneOf(character, U"0123456789");
}

// The app grades a spoken phrase by its letters and skips no other marks than these.
bool IsSpeakable(const std::string& hangul) {
  // The emptiness needs its own test because all_of is true for an empty text. A lone letter such
  // as ㄱ fails, since Decompose takes only whole syllables.
  return !hangul.empty() && std::ranges::all_of(FromUtf8(hangul), [](char32_t character) {
    return Decompose(character) || IsOneOf(character, U" .,?");
  });
}

}  // namespace

void Glossary::Define(Outline& file) {
  const auto add = [](Entries& entries, const Phrase& phrase, const Outline& line) {
    if (!entries.emplace(phrase.hangul, phrase).second) {
      line.Fail(phrase.hangul + " is already defined");
    }
  };
  // Letters and words share one map, so no two of them can have the same Hangul. Finals have their
  // own, so ㄱ can be defined both as a letter and as a final.
  for (Outline* line : file.TakeAll("letter")) add(entries_, ReadLetter(*line), *line);
  for (Outline* line : file.TakeAll("final")) add(finals_, ReadLetter(*line), *line);
  for (Outline* line : file.TakeAll("word")) add(entries_, ReadWord(*line), *line);
}

Phrase Glossary::Find(const std::string& hangul, const Outline& user) {
  if (Defines(hangul)) return entries_.at(hangul);
  const std::u32string characters = FromUtf8(hangul);
  // An undefined 가 passes, while 가나 and a lone ㄱ fail here.
  if (characters.size() != 1 || !Decompose(characters[0])) {
    user.Fail("\"" + hangul + "\" is not defined");
  }
  return Spoken(hangul, hangul, hangul);
}

Phrase Glossary::FindFinal(const std::string& letter, const Outline& user) const {
  if (!finals_.contains(letter)) user.Fail("the final \"" + letter + "\" is not defined");
  return finals_.at(letter);
}

std::string Glossary::VoiceOf(const std::string& sound) {
  // A known name keeps its entry, so words with the same sound share one voice file.
  return media_.voices.emplace(FileName("voice/", sound, ".wav"), sound).first->first;
}

std::string Glossary::PictureOf(const std::string& emoji_or_text) {
  if (emoji_or_text.empty()) return {};
  // The first character alone decides between tiles and emoji, which is why an empty text has to
  // leave before this.
  auto& orders = IsHangulOrDigit(FromUtf8(emoji_or_text)[0]) ? media_.tiles : media_.emoji;
  return orders.emplace(FileName("picture/", emoji_or_text, ".png"), emoji_or_text).first->first;
}

Phrase Glossary::Spoken(const std::string& hangul, const std::string& said,
                        const std::string& picture) {
  const std::string sound = Pronounce(said);
  return {.hangul = hangul,
          .sound = sound,
          .reading = ReadingOf(sound),
          .voice = VoiceOf(sound),
          .picture = PictureOf(picture)};
}

Phrase Glossary::ReadLetter(Outline& line) {
  const std::string letter = line.TakeField();
  const std::string example = line.TakeField();
  if (!IsSpeakable(example)) line.Fail("a letter needs a syllable to be heard in");
  Phrase phrase = Spoken(letter, example, letter);
  // Spoken gives the reading of the example syllable, so the letter's own reading from the line
  // replaces it.
  phrase.reading = line.Translations();
  phrase.meaning = line.Take("hint").Translations();
  return phrase;
}

Phrase Glossary::ReadWord(Outline& line) {
  const std::string hangul = line.TakeField();
  const Outline* respelling = line.TakeOptional("said");
  // A respelling changes the sound, reading and voice, but the phrase keeps its written Hangul.
  const std::string said = respelling ? respelling->value() : hangul;
  if (!IsSpeakable(hangul) || !IsSpeakable(said)) {
    line.Fail("a word holds only Hangul syllables, blanks and the marks . , ?");
  }
  // Cutting off the picture here leaves just the three translations in the value for the next
  // line.
  Phrase phrase = Spoken(hangul, said, line.TakeField());
  phrase.meaning = line.Translations();
  if (const Outline* note = line.TakeOptional("note")) phrase.note = note->Translations();
  return phrase;
}

}  // namespace velomar::server
