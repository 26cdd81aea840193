// The syntax of the course files: lines of a keyword and its value, nested by indentation.
#pragma once

#include <filesystem>
#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "server/course/text.h"

namespace velomar::server {

// The trimmed parts of `text` between separators; none for a blank text.
std::vector<std::string> Split(std::string_view text, char separator);

// One line with the lines indented under it. Reading takes lines out, so that whatever is left at
// the end is known to be misspelt or misplaced.
class Outline {
 public:
  // A whole file: its lines are the children.
  static Outline Read(const std::filesystem::path& file);

  const std::string& keyword() const { return keyword_; }
  const std::string& value() const { return value_; }

  // Throws a CourseError that names this line.
  [[noreturn]] void Fail(const std::string& problem) const;

  Outline* TakeOptional(std::string_view keyword);
  Outline& Take(std::string_view keyword);
  std::vector<Outline*> TakeAll(std::string_view keyword);
  std::vector<Outline*> TakeRest();
  void ExpectAllTaken() const;

  // These cut their part off the front of the value.
  std::string TakeWord();
  int TakeNumber();
  std::string TakeField();  // Up to the next "|".

  // The number on the child line `keyword`, 0 without that line.
  int TakeOptionalNumber(std::string_view keyword);

  // The value as "English | Japanese | Vietnamese".
  Text Translations() const;
  // The child lines "en", "ja" and "vi"; several lines of a language make a longer text.
  Text TakeBody();

 private:
  std::string place_;
  std::string keyword_;
  std::string value_;
  std::list<Outline> children_;
  bool taken_ = false;
};

}  // namespace velomar::server
