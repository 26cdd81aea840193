// Turns the line of a slide or quiz into the slots that its template reads.
#pragma once

#include <map>
#include <set>
#include <string>

#include "server/course/course.h"
#include "server/course/glossary.h"
#include "server/course/outline.h"

namespace velomar::server {

// Pages must be read in the order of study: a quiz may ask only what a slide has taught.
class PageReader {
 public:
  // `titles` is the file of the titles that pages of one kind share.
  PageReader(Glossary& glossary, Outline& titles);

  // Fills a page that already has its ids.
  void Read(Outline& line, Page& page);

 private:
  // In slides.cpp.
  void ReadText(Outline& line, Page& page);
  void ReadArticle(Outline& line, Page& page);
  void ReadVideo(Outline& line, Page& page);
  void ReadPhraseList(Outline& line, Page& page);
  void ReadPhraseToSay(Outline& line, Page& page);
  void ReadComposition(Outline& line, Page& page);
  void ReadSection(Outline& lines, Page& page, size_t section);

  // In quizzes.cpp.
  bool ReadChoiceQuiz(Outline& line, Page& page);  // False for a line of another kind.
  void ReadOwnQuestion(Outline& line, Page& page);
  void ReadCompositionQuiz(Outline& line, Page& page);
  void ReadSentenceQuiz(Outline& line, Page& page);

  // The shared title `name`, with `subject` in the place of its "{}".
  Text Title(const std::string& name, const Text& subject, const Outline& user) const;
  Phrase Teach(const std::string& hangul, const Outline& user);
  Phrase Ask(const std::string& hangul, const Outline& user);

  Glossary& glossary_;
  std::map<std::string, Text> titles_;
  std::set<std::string> taught_;
};

}  // namespace velomar::server
