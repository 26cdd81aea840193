// The pages that teach.
#include "server/course/page_reader.h"
#include "server/course/pronunciation.h"
#include "server/course/video.h"

namespace velomar::server {
namespace {

constexpr size_t kMostLettersOnSlide = 9;

}  // namespace

// Fills slot 0 or 1 of the descriptions, pictures and voices. The order of the steps matters:
// "show" sets picture and voice together, and a "picture" or "voice" line read after it replaces
// just its own half.
void PageReader::ReadSection(Outline& lines, Page& page, size_t section) {
  page.descriptions[section] = lines.TakeBody();
  if (const Outline* show = lines.TakeOptional("show")) {
    const Phrase phrase = Teach(show->value(), *show);
    page.pictures[section] = phrase.picture;
    page.voices[section] = phrase.voice;
  }
  if (const Outline* picture = lines.TakeOptional("picture")) {
    page.pictures[section] = glossary_.PictureOf(picture->value());
  }
  if (const Outline* voice = lines.TakeOptional("voice")) {
    // Voices are looked up by sound, not by spelling, so the text goes through Pronounce first.
    page.voices[section] = glossary_.VoiceOf(Pronounce(voice->value()));
  }
}

void PageReader::ReadText(Outline& line, Page& page) {
  page.title = line.Translations();
  ReadSection(line, page, 0);
  // The second section is read from the lines under "then", not from those of the page itself.
  // Without it, slot 1 stays empty.
  if (Outline* second = line.TakeOptional("then")) ReadSection(*second, page, 1);
}

void PageReader::ReadArticle(Outline& line, Page& page) {
  ReadText(line, page);
  // An article has no second reading, so that slot carries its link, one version per language.
  page.readings[1] = line.Take("link").Translations();
}

void PageReader::ReadPhraseList(Outline& line, Page& page) {
  page.title = line.Translations();
  page.descriptions[0] = line.TakeBody();
  for (const Outline* row : line.TakeAll("of")) {
    // One row can hold several phrases: "A/B" adds A and then B, both taught with the lines of the
    // same row.
    for (const std::string& hangul : Split(row->value(), '/')) {
      page.phrases.push_back(Teach(hangul, *row));
    }
  }
  if (page.phrases.empty()) line.Fail("the line \"of\" is missing");
}

void PageReader::ReadVideo(Outline& line, Page& page) {
  ReadPhraseList(line, page);
  // The video list shows the first picture, the slide and the detail view the second.
  page.pictures[0] = page.pictures[1] = glossary_.PictureOf(line.Take("picture").value());
  // The link is built from page.id, so the id must be set before this runs. For page 40201 the
  // Japanese version ends in "40201-ja", which VideoPage matches later.
  page.texts[3] = Text::Written([&](Language language) { return VideoLink(page, language); });
}

void PageReader::ReadPhraseToSay(Outline& line, Page& page) {
  const Phrase phrase = Teach(line.value(), line);
  // Only the first character is tested; it must be a whole syllable that Decompose can take apart.
  if (!Decompose(FromUtf8(phrase.hangul)[0])) line.Fail("a lone letter cannot be said");
  page.title = Title(line.keyword(), {}, line);
  page.texts[0] = Text(phrase.hangul);
  // The meaning goes into the third text, where BookmarkRecord looks for it; the second and fourth
  // stay empty.
  page.texts[2] = phrase.meaning;
  page.readings[0] = phrase.reading;
  page.descriptions[0] = phrase.note;
  page.pictures[0] = phrase.picture;
  page.voices[0] = phrase.voice;
  page.phrases = {phrase};
}

// Reads given letters and a choice of letters, and works out the syllable that each choice makes.
// Choosing a final needs two given letters, the other kinds one: "ㄱ ㅏ" with "ㄱ ㄴ" on offer makes 각
// and 간.
void PageReader::ReadComposition(Outline& line, Page& page) {
  const bool adds_final = page.kind == PageKind::ChooseFinal;
  // Must come before line.value() is read: the given letters stand before the "|", the offered
  // ones after it.
  const std::vector<std::string> given = Split(line.TakeField(), ' ');
  const std::vector<std::string> offered = Split(line.value(), ' ');
  if (given.size() != (adds_final ? 2 : 1) || offered.empty()) {
    line.Fail("write the given letters, \"|\" and the letters to choose from");
  }
  if (offered.size() > kMostLettersOnSlide) line.Fail("too many letters to choose from");

  std::string stem;
  for (size_t i = 0; i < given.size(); ++i) {
    page.texts[i] = Text(given[i]);
    page.readings[i] = Teach(given[i], line).reading;
    stem += given[i];
  }
  for (const std::string& letter : offered) {
    // An offered initial goes before the given vowel, so ㄴ with ㅏ makes 나; an offered vowel or
    // final goes after the stem.
    const std::string syllable =
        SyllableOf(FromUtf8(page.kind == PageKind::ChooseInitial ? letter + stem : stem + letter));
    if (syllable.empty()) line.Fail(stem + " and " + letter + " make no syllable");
    page.letters.push_back({adds_final ? glossary_.FindFinal(letter, line) : Teach(letter, line),
                            Teach(syllable, line), StandsBeside(FromUtf8(letter)[0])});
  }

  // The page is named after what is given: the syllable 가 for ㄱ and ㅏ when a final is chosen,
  // otherwise the single letter. Its voice becomes that of the page.
  const Phrase subject = glossary_.Find(adds_final ? SyllableOf(FromUtf8(stem)) : stem, line);
  page.title = Title(line.keyword(), Text(subject.hangul), line);
  page.voices[0] = subject.voice;
  // The template that moves its letters about has no room for an explanation.
  if (page.kind != PageKind::PlaceVowel) page.descriptions[0] = line.TakeBody();
}

}  // namespace velomar::server
