// From the lines of a small course to the records that the app reads.
#include <gmock/gmock.h>
#include <unistd.h>

#include <fstream>

#include "server/course/records.h"
#include "server/course/video.h"

namespace velomar::server {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Thirteen lines, so a slide under test stands on line 14 and a quiz on line 16.
constexpr std::string_view kOpening = R"(stage 1 Stage | ステージ | Chặng
  place namsan Namsan | 南山 | Namsan
  map 37.5 127.0
word 나무 | 🌳 | tree | 木 | cây
word 개 | 🐕 | dog | 犬 | chó
word 게 | 🦀 | crab | カニ | cua
word 물 좀 주세요. | | Water, please. | お水ください。 | Cho tôi nước.
word 바다 | 🌊 | sea | 海 | biển
lesson 10 Learn | 学ぶ | Học
  about a | b | c
  # A comment.
  list Words | 単語 | Từ
    of 나무 / 개 / 게 / 물 좀 주세요. / ㄱ / ㄴ / ㅁ / ㅏ / ㅗ / ㅜ
)";

// Builds a tiny course in a temporary folder and loads it with the real loader. The letters and
// titles are copied from the real course, while the levels name a single stage, one.course, which
// Load writes anew from the lines under test.
class CourseFiles : public testing::Test {
 protected:
  CourseFiles() {
    fs::create_directories(folder_);
    for (const char* name : {"letters.course", "titles.course"}) {
      fs::copy(Course::DefaultFolder() / name, folder_);
    }
    std::ofstream(folder_ / "levels.course")
        << "level 1 a | b | c\n  city seoul a | b | c\n  stage one.course\n";
  }
  // The tests of one process share the folder's name, and copying onto a file that exists is an
  // error, so the folder must be gone before the next test.
  ~CourseFiles() override { fs::remove_all(folder_); }

  Course Load(std::string_view slides, std::string_view quizzes = "  fill ㄱ[ㅏ] | ㅏ ㅜ") {
    std::ofstream(folder_ / "one.course") << kOpening << slides << (slides.empty() ? "" : "\n")
                                          << "quiz 11 a | b | c\n  about a | b | c\n"
                                          << quizzes;
    return Course::Load(folder_);
  }

  // Checks the expected fields and ignores others in the record. A field that is absent throws in
  // at(), and types count as well: "1" is not 1.
  static void ExpectFields(const Json& record, const Json& expected) {
    for (const auto& [key, value] : expected.items()) EXPECT_EQ(record.at(key), value) << key;
  }

 private:
  // The process id keeps test processes that run side by side out of each other's folder.
  fs::path folder_ = fs::temp_directory_path() / ("course-" + std::to_string(getpid()));
};

TEST_F(CourseFiles, AFaultIsNamedWithItsFileAndLine) {
  // Each row has the slides, the quizzes and the beginning of the message after "one.course:". The
  // line number is part of it: a bad property is reported on its own line, 15, and a fault of the
  // page on the page's line, 14. The id 1001 is taken by the word list in the opening. Choices
  // that sound the same, such as 개 and 게, are refused because a listener could not tell which is
  // right.
  const std::array<const char*, 3> cases[] = {
      {"   repeat 나무", "", "14: indent by two"},
      {"  recite 나무", "", "14: \"recite\" is not a kind of page"},
      {"  repeat 나비", "", "14: \"나비\" is not defined"},
      {"  repeat 나무\n    colour red", "  fill ㄱ[ㅏ] | ㅏ", "15: \"colour\" does not belong"},
      {"  repeat 나무\n    id 1001", "", "14: another page has the id 1001"},
      {"  text Only | two", "", "14: write it as English | Japanese | Vietnamese"},
      {"  text a | b | c\n    en One\n    ja 一", "", "14: the text needs lines for each"},
      {"  add-vowel ㄱ | ㅏ ㄴ", "", "14: ㄱ and ㄴ make no syllable"},
      {"  fill ㄱ[ㅏ] | ㅏ", "", "14: a lesson holds only slides"},
      {"", "  hear-korean *개 / *나무 / 바다 / 가", "16: write four choices and a star"},
      {"", "  hear-korean *개 / 나무 / 게 / 가", "16: 게 would be as right as 개"},
      {"", "  pick-letter *ㅗ / ㅓ / ㅏ / ㅜ", "16: ㅓ would be as right as ㅗ"},  // Both are オ.
      {"", "  pick-meaning 개 / 나무 / 게 / *바다", "16: 바다 is asked before"},
      {"", "  fill ㄱ[ㅏ] | ㅓ ㅣ", "16: exactly one of the letters"},
      {"", "  fill [ㅁ]ㅜㄹ | ㅁ ㄴ", "16: of three letters on top of each other"},
  };
  for (const auto& row : cases) {
    // The load is wrapped in a lambda, so that the matcher itself catches the error and reads its
    // message.
    EXPECT_THAT([&] { Load(row[0], row[1]); },
                ThrowsMessage<CourseError>(HasSubstr(std::string("one.course:") + row[2])));
  }
}

TEST_F(CourseFiles, APageWithItsOwnIdLeavesTheOthersTheirs) {
  // Pages are numbered from the lesson's id: the list is 1001, and the page after 83 gets 1002,
  // not 1003, so an id of its own uses up no number. The sort still counts each page: 1, 2, 3.
  const Course course = Load("  repeat 개\n    id 83\n  repeat 물 좀 주세요.");
  EXPECT_EQ(course.FindPage(83)->sort, 2);
  ExpectFields(SlideRecord(*course.FindPage(1002), Language::Japanese),
               {{"template", "1"},
                {"slide_template", 2},
                {"slide_sort", 3},
                {"slide_text1", "물 좀 주세요."},
                {"pronounce1", "ムル チョム チュセヨ"},
                {"slide_text3", "お水ください。"}});
}

TEST_F(CourseFiles, QuizzesFillTheSlotsOfTheirTemplates) {
  // Answers count from 1 in the order of the choices: the star on the third word gives 3. In 나무
  // the gaps are ㅏ, third of the letters offered, and ㅁ, the first, so slide_answer is 3 and
  // slide_answer_add 1, while the letters that are given fill the char fields. The sentence loses
  // its full stop, its third word goes to slide_text3, and the second extra word goes to
  // slide_image1.
  const std::pair<const char*, Json> cases[] = {
      {"  pick-meaning 개 / 게 / *나무 / 바다",
       {{"slide_template", 4}, {"slide_answer", 3}, {"slide_text3", "tree"}, {"voice_name1", ""}}},
      {"  fill ㄴ[ㅏ] [ㅁ]ㅜ | ㅁ ㅓ ㅏ",
       {{"slide_title", "Spell the word: tree"},
        {"pronounce2", "mu"},
        {"slide_first_char1", "ㄴ"},
        {"slide_first_connect_pos", "4"},
        {"slide_answer", 3},
        {"slide_second_char1", "ㅜ"},
        {"slide_second_connect_pos", "1"},
        {"slide_answer_add", 1}}},
      {"  fill ㄱㅏ[ㄴ] [ㄱ]ㅏㅇ | ㄱ ㄴ",
       {{"slide_first_char2", "ㅏ"},
        {"slide_first_connect_pos", "2"},
        {"slide_second_char2", "ㅇ"},
        {"slide_second_connect_pos", "3"}}},
      {"  sentence 물 좀 주세요. | 밥 이거",
       {{"slide_desc2", "물 좀 주세요"},
        {"slide_text3", "주세요"},
        {"slide_image1", "이거"},
        {"slide_image2", ""}}},
  };
  for (const auto& [line, fields] : cases) {
    SCOPED_TRACE(line);
    // The course is a temporary that lives until the end of this statement, so the record has to
    // be made within it. 1101 is the first page of lesson 11.
    ExpectFields(SlideRecord(*Load("", line).FindPage(1101), Language::English), fields);
  }
}

TEST_F(CourseFiles, ALetterCarriesTheSyllableThatItMakes) {
  // After the word list, 1001, these three slides become the pages 1002 to 1004.
  const Course course =
      Load("  place-vowel ㄱ | ㅏ ㅜ\n  add-initial ㅗ | ㅁ\n  add-final ㄱ ㅏ | ㅇ");
  const auto letters = [&](int id) {
    return CharacterRecords(*course.FindPage(id), Language::English);
  };
  // There is one record for each letter on offer, in the order of the line. Its result is the
  // whole syllable, ㄱ with ㅏ making "ga", and the position depends on the vowel: ㅏ stands beside
  // the consonant, ㅜ below it.
  ExpectFields(letters(1002)[0], {{"result_pronounce", "ga"}, {"connect_position", "1"}});
  ExpectFields(letters(1002)[1], {{"result_pronounce", "gu"}, {"connect_position", "2"}});
  ExpectFields(letters(1003)[0], {{"result_pronounce", "mo"}, {"character_text", "ㅁ"}});
  // The syllable and the letter are told apart: ㅇ at the end is "ng" by itself and makes "gang"
  // here.
  ExpectFields(letters(1004)[0], {{"result_pronounce", "gang"}, {"character_pronounce", "ng"}});
}

TEST_F(CourseFiles, AVideosLinkLeadsToItsPageInTheSameLanguage) {
  // The Vietnamese title is a closing script tag, which would end the page's script early if it
  // were written out as it is.
  const Course course = Load("  video a | b | </script>\n    picture 🌳\n    of 나무");
  const Page& page = *course.FindPage(1002);
  const std::string link = MovieRecord(page, Language::Vietnamese).at("slide_youtube");
  // Cuts off the 17 characters before the page's name, which has the form "1001-en". The language
  // travels in that name, so the page shows "cây" for 나무 without being told the language
  // separately.
  const std::string html = VideoPage(course, link.substr(17), "/files/").value();
  EXPECT_THAT(html, HasSubstr("cây"));
  EXPECT_THAT(html, HasSubstr("/files/" + page.phrases[0].voice));
  EXPECT_THAT(html, Not(HasSubstr("\"</script>")));
  // This page exists, but it is the word list and not a video, so there is no page to show.
  EXPECT_FALSE(VideoPage(course, "1001-en", "/files/"));
}

}  // namespace
}  // namespace velomar::server
