// What the course that ships must offer, beyond what loading it checks.
#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <span>

#include "server/course/course.h"
#include "server/course/hangul.h"
#include "server/speech/sound.h"
#include "tests/course/content.h"

namespace velomar::server {
namespace {

class StarterCourse : public testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so each one loads the course afresh.
  const Course course_ = Course::Load();
};

TEST_F(StarterCourse, GivesTheIdsThatTheAppSinglesOutTheirRoles) {
  const Stage& first = *course_.stages().front();
  EXPECT_EQ(first.id, 4);
  EXPECT_EQ(first.steps.back().kind, StepKind::Test);
  EXPECT_GE(first.steps.back().pages.size(), 8);
  for (const auto& [id, kind] :
       {std::pair(53, PageKind::Speaking), std::pair(83, PageKind::VoicePractice)}) {
    const Page* tutorial = course_.FindPage(id);
    // Stops the test when the id is missing, as the lines below read through the pointer.
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->kind, kind);
    EXPECT_EQ(tutorial->stage_id, first.id);
  }
  EXPECT_TRUE(course_.FindLevel(102));
  ASSERT_TRUE(course_.FindLevel(99));
  EXPECT_GT(course_.FindLevel(99)->item_id, 0);
}

TEST_F(StarterCourse, UsesEveryTemplateAndMovesTheRightAnswerAbout) {
  std::set<PageKind> kinds;
  std::set<std::string> gap_positions;
  std::map<int, int> answers;
  int choice_quizzes = 0;
  for (const Page* page : course_.pages()) {
    kinds.insert(page->kind);
    if (page->kind == PageKind::CompositionQuiz) {
      // The app cannot draw a gap above two given letters, so the course asks every other kind.
      for (const Gap& gap : page->gaps) {
        // A gap without a position is left out. The plus marks a second given letter, so position
        // 2 with given2 set is kept as 2+.
        if (!gap.position.empty())
          gap_positions.insert(gap.position + (gap.given2.empty() ? "" : "+"));
      }
    } else if (page->answer > 0) {
      ++answers[page->answer];
      ++choice_quizzes;
    }
  }
  EXPECT_EQ(kinds.size(), 16);
  // The set is sorted and must match in full, so a 1+ fails the test just as a missing 4+ does.
  EXPECT_THAT(gap_positions, testing::ElementsAre("1", "2", "2+", "3", "3+", "4", "4+"));
  // A box that is never right counts as 0 and fails. With 42 choice quizzes each box must be right
  // more than 8 times, where an even share would be 10.5.
  for (const int box : {1, 2, 3, 4}) EXPECT_GT(answers[box], choice_quizzes / 5) << box;
}

TEST_F(StarterCourse, LetsEveryLetterBeHeardAndQuizzesIt) {
  std::map<std::string, std::string> letters_by_picture;
  std::set<std::string> heard;
  std::set<std::string> asked;
  for (const Page* page : course_.pages()) {
    for (const Phrase& phrase : page->phrases) {
      heard.insert(phrase.hangul);
      // Filled before the page's quiz is looked at, so a picture answer finds its letter only if
      // the picture came with a phrase on this page or an earlier one.
      letters_by_picture[phrase.picture] = phrase.hangul;
    }
    if (page->answer == 0) continue;
    // Answers count from 1, while 0 marks a page without one.
    const size_t right = page->answer - 1;
    if (page->kind == PageKind::CompositionQuiz) {
      asked.insert(page->letters[right].letter.hangul);
    } else {
      // Other characters of the title go in too, which changes nothing, as only the letters below
      // are looked up.
      for (const char32_t named : FromUtf8(page->title[Language::English]))
        asked.insert(ToUtf8(named));
      asked.insert(page->texts[right][Language::English]);
      asked.insert(letters_by_picture[page->pictures[right]]);
    }
  }
  const std::u32string letters = std::u32string(kInitials).append(kVowels);
  for (const char32_t letter : letters) {
    EXPECT_TRUE(heard.contains(ToUtf8(letter))) << ToUtf8(letter);
    EXPECT_TRUE(asked.contains(ToUtf8(letter))) << ToUtf8(letter);
  }
}

TEST_F(StarterCourse, HasEveryPictureAndVoiceWhole) {
  constexpr size_t kSmallestCachedFile = 1536;
  const Media& media = course_.media();
  for (const auto* orders : {&media.voices, &media.emoji, &media.tiles}) {
    for (const auto& [name, subject] : *orders) {
      EXPECT_GE(ContentFile(name).size(), kSmallestCachedFile) << subject;
    }
  }
  for (const auto& [name, korean] : media.voices) {
    const Sound voice = DecodeWav(ContentFile(name)).value();
    const auto loud = [](int sample) { return std::abs(sample) > 1000; };
    // A tenth of a second, so 1600 samples at 16 kHz. More than 800 samples must be loud in all,
    // which a blank voice fails, and the first and last 1600 must be quiet, which a voice cut off
    // at either end fails.
    const auto margin = static_cast<size_t>(voice.rate / 10);
    EXPECT_GT(std::ranges::count_if(voice.samples, loud), margin / 2) << korean;
    EXPECT_TRUE(std::ranges::none_of(std::span(voice.samples).first(margin), loud)) << korean;
    EXPECT_TRUE(std::ranges::none_of(std::span(voice.samples).last(margin), loud)) << korean;
  }
}

}  // namespace
}  // namespace velomar::server
