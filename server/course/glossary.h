// The letters and words that the course defines once and its pages refer to by their Hangul.
#pragma once

#include <map>
#include <string>

#include "server/course/course.h"
#include "server/course/outline.h"

namespace velomar::server {

class Glossary {
 public:
  // Takes the file's "letter", "final" and "word" lines.
  void Define(Outline& file);

  bool Defines(const std::string& hangul) const { return entries_.contains(hangul); }

  // A letter or word, or else a single syllable, which needs no definition. Fails at `user`.
  Phrase Find(const std::string& hangul, const Outline& user);
  // A consonant as it sounds at the end of a syllable.
  Phrase FindFinal(const std::string& letter, const Outline& user) const;

  // These order a file from the content build and return its name.
  std::string VoiceOf(const std::string& sound);
  std::string PictureOf(const std::string& emoji_or_text);

  const Media& media() const { return media_; }

 private:
  using Entries = std::map<std::string, Phrase>;

  Phrase Spoken(const std::string& hangul, const std::string& said, const std::string& picture);
  Phrase ReadLetter(Outline& line);
  Phrase ReadWord(Outline& line);

  Entries entries_;
  Entries finals_;
  Media media_;
};

}  // namespace velomar::server
