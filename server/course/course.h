// The course: levels of stages of steps of pages, the same for every learner.
//
// It is read from the files that docs/course.md describes. records.h turns it into replies.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/course/text.h"

namespace velomar::server {

// A fault in the course files. Its text starts with "file:line: ".
class CourseError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The last digits of a value are the template's number; quizzes lie above 100.
enum class PageKind {
  Text = 1,
  VoicePractice = 2,
  Video = 3,
  PlaceVowel = 4,
  ChooseFinal = 5,
  ChooseVowel = 6,
  PhraseList = 7,
  ChooseInitial = 8,
  Speaking = 9,
  Article = 10,
  PictureQuiz = 101,
  ListeningPictureQuiz = 102,
  CompositionQuiz = 103,
  TextQuiz = 104,
  ListeningTextQuiz = 105,
  SentenceQuiz = 106,
};

constexpr bool IsQuiz(PageKind kind) { return kind >= PageKind::PictureQuiz; }
constexpr int TemplateOf(PageKind kind) { return static_cast<int>(kind) % 100; }

// Whether the learner's result on such a page is reported.
constexpr bool IsGraded(PageKind kind) {
  return IsQuiz(kind) || kind == PageKind::VoicePractice || kind == PageKind::Speaking;
}

// A letter, syllable, word or sentence. Voices and pictures are names on the content server.
struct Phrase {
  std::string hangul;
  std::string sound;  // Hangul again, respelt as it is pronounced.
  Text reading;
  Text meaning;
  Text note;
  std::string voice;
  std::string picture;
};

// A letter that a composition slide or quiz offers.
struct OfferedLetter {
  Phrase letter;
  Phrase syllable;      // What choosing it makes; empty in a quiz.
  bool beside = false;  // Written to the right of the initial.
};

// A syllable of the composition quiz with one letter missing.
struct Gap {
  std::string given1;
  std::string given2;
  std::string position;  // "1" above, "2" below, "3" left, "4" right.
  int answer = 0;        // The right letter's number, from 1.
};

struct Page {
  int id = 0;  // Unique among the slides and quizzes of the whole course.
  int level_id = 0;
  int stage_id = 0;
  int step_id = 0;
  int sort = 0;  // The place in the step, from 1.
  PageKind kind = PageKind::Text;

  // The slots of the slide record. What each holds depends on the kind.
  Text title;
  std::array<Text, 2> descriptions;
  std::array<Text, 2> readings;
  std::array<Text, 4> texts;
  std::array<std::string, 4> pictures;
  std::array<std::string, 2> voices;
  std::array<Gap, 2> gaps;
  int answer = 0;  // The right box or first letter, from 1.

  std::vector<OfferedLetter> letters;
  std::vector<Phrase> phrases;  // A list's rows, a video's scenes, or the one phrase to say.
};

enum class StepKind { Lesson, Practice, Quiz, Test };

struct Step {
  int id = 0;
  int level_id = 0;
  int stage_id = 0;
  int sort = 0;
  StepKind kind = StepKind::Lesson;  // A lesson holds only slides, the others only quizzes.
  Text name;
  Text description;
  std::vector<Page> pages;

  int Count(PageKind page_kind) const;
};

struct Stage {
  int id = 0;
  int level_id = 0;
  int sort = 0;
  Text name;
  Text place_name;
  std::string picture;
  std::string map_link;
  int bonus = 0;    // Coins paid for the first clear.
  int price = 0;    // Above 0: opened with coins, not by clearing the stage before it.
  int item_id = 0;  // The shop item that stands for that purchase.
  std::vector<Step> steps;
};

struct Level {
  int id = 0;
  Text name;
  Text city_name;
  std::string picture;
  bool on_road = false;
  int item_id = 0;  // Above 0: a special level, opened by owning this shop item.
  std::vector<Stage> stages;
};

// What the content build has to make, by name on the content server.
struct Media {
  std::map<std::string, std::string> voices;  // The Korean to speak.
  std::map<std::string, std::string> emoji;   // The emoji to draw.
  std::map<std::string, std::string> tiles;   // The Hangul or the number to draw.
};

// Never changes once it is loaded, so any thread may read it.
class Course {
 public:
  // Throws CourseError.
  static Course Load(const std::filesystem::path& folder = DefaultFolder());

  // "course" beside the folder of the running program.
  static std::filesystem::path DefaultFolder();

  Course(Course&&) = default;
  Course& operator=(Course&&) = default;

  // In the order of the level map: first the road, then the levels beside it.
  const std::vector<Level>& levels() const { return levels_; }
  // Of all levels, in the order of study.
  const std::vector<const Stage*>& stages() const { return stages_; }
  const std::vector<const Page*>& pages() const { return pages_; }
  const Media& media() const { return media_; }

  // Null for an unknown id.
  const Level* FindLevel(long long id) const;
  const Stage* FindStage(long long id) const;
  const Step* FindStep(long long id) const;
  const Page* FindPage(long long id) const;

  // Every phrase that some page asks the learner to say, each once.
  std::vector<Phrase> SpokenPhrases() const;

 private:
  Course(std::vector<Level> levels, Media media);

  std::vector<Level> levels_;
  Media media_;
  std::vector<const Stage*> stages_;
  std::vector<const Page*> pages_;
  std::unordered_map<long long, const Step*> steps_by_id_;
  std::unordered_map<long long, const Page*> pages_by_id_;
};

}  // namespace velomar::server
