/*
 * Fills a page from its line by looking up the keyword, first in a table of reader methods and
 * then among the choice quizzes. The shared titles are loaded once, while the record of taught
 * Hangul grows from page to page. One reader must therefore serve all pages, and slides must come
 * before the quizzes that ask about them.
 */
#include "server/course/page_reader.h"

#include <algorithm>

namespace velomar::server {

PageReader::PageReader(Glossary& glossary, Outline& titles) : glossary_(glossary) {
  // Every line not yet taken becomes a title named by its keyword. If a name is repeated, the last
  // line wins.
  for (const Outline* line : titles.TakeRest()) titles_[line->keyword()] = line->Translations();
}

void PageReader::Read(Outline& line, Page& page) {
  struct Form {
    std::string_view keyword;
    PageKind kind;
    void (PageReader::*read)(Outline&, Page&);
  };
  static constexpr Form kForms[] = {
      {"text", PageKind::Text, &PageReader::ReadText},
      {"article", PageKind::Article, &PageReader::ReadArticle},
      {"video", PageKind::Video, &PageReader::ReadVideo},
      {"list", PageKind::PhraseList, &PageReader::ReadPhraseList},
      {"repeat", PageKind::VoicePractice, &PageReader::ReadPhraseToSay},
      {"speak", PageKind::Speaking, &PageReader::ReadPhraseToSay},
      {"place-vowel", PageKind::PlaceVowel, &PageReader::ReadComposition},
      {"add-vowel", PageKind::ChooseVowel, &PageReader::ReadComposition},
      {"add-initial", PageKind::ChooseInitial, &PageReader::ReadComposition},
      {"add-final", PageKind::ChooseFinal, &PageReader::ReadComposition},
      {"ask", PageKind::TextQuiz, &PageReader::ReadOwnQuestion},
      {"fill", PageKind::CompositionQuiz, &PageReader::ReadCompositionQuiz},
      {"sentence", PageKind::SentenceQuiz, &PageReader::ReadSentenceQuiz},
  };

  const Form* form = std::ranges::find(kForms, line.keyword(), &Form::keyword);
  if (form != std::end(kForms)) {
    // The kind is set before the reader runs, so a reader shared by several keywords can see which
    // page it is filling.
    page.kind = form->kind;
    (this->*form->read)(line, page);
  } else if (!ReadChoiceQuiz(line, page)) {
    line.Fail("\"" + line.keyword() + "\" is not a kind of page");
  }
}

Text PageReader::Title(const std::string& name, const Text& subject, const Outline& user) const {
  if (!titles_.contains(name)) user.Fail("there is no title for \"" + name + "\"");
  return Text::Written([&](Language language) {
    constexpr std::string_view kSlot = "{}";
    std::string title = titles_.at(name)[language];
    // Only the first slot is filled, and a title without one is used as it is.
    if (const size_t slot = title.find(kSlot); slot != title.npos) {
      title.replace(slot, kSlot.size(), subject[language]);
    }
    return title;
  });
}

Phrase PageReader::Teach(const std::string& hangul, const Outline& user) {
  // Teaching is remembered for all later pages, and teaching the same Hangul twice changes
  // nothing.
  taught_.insert(hangul);
  return glossary_.Find(hangul, user);
}

Phrase PageReader::Ask(const std::string& hangul, const Outline& user) {
  // Only defined Hangul has to be taught first. A plain syllable such as 가, if the glossary does
  // not define it, may be asked at any time.
  if (glossary_.Defines(hangul) && !taught_.contains(hangul)) {
    user.Fail(hangul + " is asked before a slide has taught it");
  }
  return glossary_.Find(hangul, user);
}

}  // namespace velomar::server
