/*
 * Parses an indented file into a tree of lines and lets readers consume it piece by piece.
 * Children are taken by keyword and marked, while words, numbers and fields are cut off the front
 * of a line's value, so readers must ask for them in the order they are written. Problems are
 * thrown through Fail with the file and line number. ExpectAllTaken belongs after all other
 * reading, since it reports whatever nobody took.
 */
#include "server/course/outline.h"

#include <algorithm>
#include <charconv>
#include <fstream>

#include "server/course/course.h"

namespace velomar::server {
namespace {

constexpr size_t kIndent = 2;

// The app turns these two characters into a line break.
constexpr std::string_view kLineBreak = "\\n";

std::string Trimmed(std::string_view text) {
  // The carriage return is trimmed as well, so files with Windows line ends read the same.
  constexpr std::string_view kBlanks = " \r";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == text.npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(kBlanks) - first + 1));
}

std::string CutFront(std::string& text, char separator) {
  // Without a separator the whole text is the front and nothing remains.
  const size_t end = text.find(separator);
  std::string front = Trimmed(std::string_view(text).substr(0, end));
  text = end == text.npos ? "" : Trimmed(std::string_view(text).substr(end + 1));
  return front;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> parts;
  // An empty part in the middle is kept, but one at the end is not: "a | | b" gives three parts
  // and "a | b |" gives two.
  for (std::string rest = Trimmed(text); !rest.empty();) parts.push_back(CutFront(rest, separator));
  return parts;
}

Outline Outline::Read(const std::filesystem::path& file) {
  Outline root;
  root.place_ = file.string() + ":1";
  std::ifstream input(file);
  if (!input) root.Fail("cannot be read");

  // The entry at index d is the line that takes children of depth d, with the root at 0. The
  // pointers stay valid because children_ is a list, which does not move its elements as it grows.
  std::vector<Outline*> parents = {&root};
  std::string text;
  for (int number = 1; std::getline(input, text); ++number) {
    Outline line;
    line.value_ = Trimmed(text);
    if (line.value_.empty() || line.value_.starts_with('#')) continue;
    line.place_ = file.string() + ":" + std::to_string(number);
    line.keyword_ = line.TakeWord();

    // The line is not blank here, so a first character is always found. Four blanks mean depth 2,
    // which needs a line of depth 1 above it.
    const size_t blanks = text.find_first_not_of(' ');
    if (blanks % kIndent != 0 || blanks / kIndent >= parents.size()) {
      line.Fail("indent by two blanks for each level");
    }
    // Dropping the deeper entries first makes the new line a child of the nearest line above with
    // one level less.
    parents.resize(blanks / kIndent + 1);
    parents.push_back(&parents.back()->children_.emplace_back(std::move(line)));
  }
  return root;
}

void Outline::Fail(const std::string& problem) const { throw CourseError(place_ + ": " + problem); }

Outline* Outline::TakeOptional(std::string_view keyword) {
  // Taken lines are passed over, so repeated calls walk through the lines of one keyword in file
  // order.
  const auto child = std::ranges::find_if(
      children_, [&](const Outline& line) { return !line.taken_ && line.keyword_ == keyword; });
  if (child == children_.end()) return nullptr;
  child->taken_ = true;
  return &*child;
}

Outline& Outline::Take(std::string_view keyword) {
  Outline* child = TakeOptional(keyword);
  if (!child) Fail("the line \"" + std::string(keyword) + "\" is missing");
  return *child;
}

std::vector<Outline*> Outline::TakeAll(std::string_view keyword) {
  std::vector<Outline*> lines;
  while (Outline* line = TakeOptional(keyword)) lines.push_back(line);
  return lines;
}

std::vector<Outline*> Outline::TakeRest() {
  std::vector<Outline*> lines;
  for (Outline& child : children_) {
    if (!child.taken_) lines.push_back(&child);
    child.taken_ = true;
  }
  return lines;
}

void Outline::ExpectAllTaken() const {
  for (const Outline& child : children_) {
    if (!child.taken_) child.Fail("\"" + child.keyword_ + "\" does not belong here");
    // Taken lines are searched too, because a reader may have left some of their children behind.
    child.ExpectAllTaken();
  }
}

std::string Outline::TakeWord() { return CutFront(value_, ' '); }

std::string Outline::TakeField() { return CutFront(value_, '|'); }

int Outline::TakeNumber() {
  const std::string word = TakeWord();
  const char* const end = word.data() + word.size();
  int number = 0;
  // The pointer test refuses "3x". A missing or overflowing number leaves 0 in place and fails the
  // second test.
  if (std::from_chars(word.data(), end, number).ptr != end || number <= 0) {
    Fail("\"" + word + "\" is not a number above 0");
  }
  return number;
}

int Outline::TakeOptionalNumber(std::string_view keyword) {
  Outline* line = TakeOptional(keyword);
  // TakeNumber refuses 0, so a result of 0 can only mean that the line is absent.
  return line ? line->TakeNumber() : 0;
}

Text Outline::Translations() const {
  const std::vector<std::string> versions = Split(value_, '|');
  if (versions.size() != kLanguages.size() || std::ranges::count(versions, "") > 0) {
    Fail("write it as English | Japanese | Vietnamese");
  }
  return Text::Written([&](Language language) { return versions[static_cast<size_t>(language)]; });
}

Text Outline::TakeBody() {
  Text body = Text::Written([this](Language language) {
    std::string text;
    for (const Outline* line : TakeAll(CodeOf(language))) {
      text.append(text.empty() ? "" : kLineBreak).append(line->value_);
    }
    return text;
  });
  for (const Language language : kLanguages) {
    // Comparing each language with English lets through a body that is filled in all three or
    // empty in all three.
    if (body[language].empty() != body[Language::English].empty()) {
      Fail("the text needs lines for each of en, ja and vi");
    }
  }
  return body;
}

}  // namespace velomar::server
