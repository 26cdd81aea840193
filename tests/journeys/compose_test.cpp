// Building syllables on the composition slides, and answering the composition and sentence quizzes
// in practice, test and review.
#include "core/cache/server_data_collection.h"
#include "lesson/page/page_view.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

constexpr char kSlideLetters[] = "/slide/get/character";
constexpr char kQuizLetters[] = "/quiz3/get/character";
constexpr char kRight[] = "/quiz/complete/success";
constexpr char kWrong[] = "/quiz/complete/fail";

// The map's first two levels, and the stages of the course in which these pages stand.
constexpr int kHangul = 1;
constexpr int kFirstKorean = 2;
constexpr int kSyllables = 6;
constexpr int kFinals = 9;
constexpr int kGreetings = 11;
constexpr int kStagesBeforeSyllables = 2;
constexpr int kStagesBeforeFinals = 5;
constexpr int kStagesBeforeGreetings = 7;

class Compose : public Journey {
 protected:
  // The page of the running step with this component, such as "Slide3"; the first of them, or the
  // one after.
  static QString PageOf(const QString& kind, int nth = 0) {
    std::vector<Element*> pages = Scene::FindTagged("ActiveSlide");
    std::erase_if(pages,
                  [&](Element* page) { return page->Get<slide_info>()->slide_type_name != kind; });
    std::ranges::sort(pages, {},
                      [](Element* page) { return page->Get<slide_info>()->slide_number; });
    return nth < std::ssize(pages) ? pages[nth]->Name() : QString();
  }

  static QString CurrentPagePath() {
    const PageView* page = CurrentPage();
    return page ? page->Self().Name() : QString();
  }

  // Pages on with the arrow until `page` is on screen.
  void TurnTo(const QString& page) {
    for (int turn = 0; turn < 20 && CurrentPagePath() != page; ++turn) {
      Tap(CurrentPagePath() + "/RightButton");
      Wait(1.5);
    }
    ASSERT_EQ(CurrentPagePath(), page);
  }

  void Pick(const QString& page, int letter) {
    Tap(QString("%1/Character%2/ButtonIcon").arg(page).arg(letter));
    Wait(0.3);
  }

  // Confirms and waits until the toast has gone and the page has moved on, if it does.
  void Confirm(const QString& page) {
    Tap(page + "/btnConfirm");
    Wait(3);
  }

  bool IsOpen(const QString& name) const { return Scene::Object(name).IsOpen(); }
  int PlayedVoices() const { return int(app().speaker().played.size()); }
  Rows Reports(const char* path) const { return http().BodiesSentTo(path); }
};

class ComposeInEveryEdition : public Compose, public testing::WithParamInterface<Phone> {};

TEST_P(ComposeInEveryEdition, TheSlidesJoinTheChosenLetterWithTheGivenOnes) {
  struct Readings {
    const char* g;
    const char* a;
    const char* no;
  };
  const std::map<QString, Readings> readings = {{"en", {"[ g ]", "[ a ]", "[ no ]"}},
                                                {"jp", {"[ カ行 ]", "[ ア ]", "[ ノ ]"}},
                                                {"vn", {"[ k ]", "[ a ]", "[ nô ]"}}};
  const Readings& reading = readings.at(GetParam().edition);
  EnterAsRegular(GetParam(), kStagesBeforeSyllables);
  OpenStep(kHangul, kSyllables, 0);
  const QString placing = PageOf("slide_template4_play");
  TurnTo(placing);
  EXPECT_TRUE(Text(placing + "/SlideNo").startsWith("1-"));
  EXPECT_EQ(Text(placing + "/slide_pronounce1"), reading.g);
  EXPECT_EQ(Text(placing + "/ButtonDescText"), Message("076"));
  EXPECT_TRUE(Text(placing + "/result_pronounce").isEmpty());
  EXPECT_FALSE(Sees(placing + "/btnCharacterVoice"));

  // ㅏ stands beside ㄱ and ㅗ below it; the block follows the chosen vowel, and its voice plays.
  const int voices = PlayedVoices();
  Pick(placing, 1);
  EXPECT_EQ(Text(placing + "/ResultCharacter"), "가");
  EXPECT_EQ(At(placing + "/ResultCharacter").Position(), QPointF(280, 0));
  EXPECT_EQ(At(placing + "/btnCharacterVoice").Position(), QPointF(280, -180));
  EXPECT_EQ(Text(placing + "/TargetUserChracter"), reading.a);
  EXPECT_EQ(PlayedVoices(), voices + 1);
  Pick(placing, 3);
  EXPECT_EQ(Text(placing + "/ResultCharacter"), "고");
  EXPECT_EQ(At(placing + "/TargetUserChracter").Position(), QPointF(-180, -160));
  EXPECT_EQ(At(placing + "/DirectionImage").Position(), QPointF(-180, -160));
  EXPECT_EQ(At(placing + "/btnCharacterVoice").Position(), QPointF(250, -180));
  Wait(2);
  Tap(placing + "/btnCharacterVoice");
  EXPECT_EQ(PlayedVoices(), voices + 3);

  Tap(placing + "/Character2/StarIcon");
  EXPECT_TRUE(IsOpen("WindowCharacterPopUp"));
  EXPECT_EQ(Text("WindowCharacterPopUp/WindowTitle"),
            Message("WindowCharacterPopUp_WindowTitleText"));
  EXPECT_FALSE(Text("WindowCharacterPopUp/WindowsMessage").isEmpty());
  Tap("WindowCharacterPopUp/btnClose");
  EXPECT_FALSE(IsOpen("WindowCharacterPopUp"));

  const QString vowels = PageOf("slide_template6_play");
  TurnTo(vowels);
  EXPECT_TRUE(Sees(vowels + "/SlideDesc1"));
  Pick(vowels, 6);
  EXPECT_EQ(Text(vowels + "/ResultCharacter"), "시");

  const QString consonants = PageOf("slide_template8_play");
  TurnTo(consonants);
  Pick(consonants, 2);
  EXPECT_EQ(Text(consonants + "/ResultCharacter"), "노");
  EXPECT_EQ(Text(consonants + "/result_pronounce"), reading.no);
}

TEST_P(ComposeInEveryEdition, TheQuizFillsItsSlotsAndJudgesTheirLetters) {
  EnterAsRegular(GetParam(), kStagesBeforeSyllables);
  Staff({"finish-steps", "newest", QString::number(kSyllables), "2"});
  OpenStep(kHangul, kSyllables, 2);

  // ㄱ[ㅏ] with ㅣ ㅏ ㅓ: each pick replaces the one before in a one-syllable quiz.
  const QString first = PageOf("quiz_template3_play");
  const QString word = PageOf("quiz_template3_play", 4);
  EXPECT_FALSE(Sees(first + "/question_second_character"));
  Tap(first + "/btnConfirm");
  EXPECT_TRUE(Reports(kRight).empty() && Reports(kWrong).empty());
  Pick(first, 1);
  EXPECT_EQ(Text(first + "/question_first_concate"), "기");
  Pick(first, 2);
  EXPECT_EQ(Text(first + "/TargetUserChracter1"), "ㅏ");
  EXPECT_EQ(Text(first + "/question_first_concate"), "가");
  // Two quick taps on the confirm button are one answer.
  app().Tap(first + "/btnConfirm");
  app().Wait(0.25);
  app().Tap(first + "/btnConfirm");
  Wait(3);
  ASSERT_EQ(Reports(kRight).size(), 1);
  EXPECT_EQ(Reports(kRight)[0].Text("user_quiz_seq"), "0");

  // ㅁ[ㅜ] with ㅗ ㅛ ㅜ: a wrong pick takes the letters away until the learner starts over.
  const QString second = CurrentPagePath();
  Pick(second, 1);
  Confirm(second);
  EXPECT_TRUE(Sees(second + "/RetryImage"));
  EXPECT_FALSE(Sees(second + "/Character3/ButtonIcon") || Sees(second + "/btnConfirm"));
  EXPECT_TRUE(Reports(kWrong).empty());
  Tap(second + "/btnReset");
  EXPECT_TRUE(Text(second + "/TargetUserChracter1").isEmpty());
  EXPECT_TRUE(Sees(second + "/Character3/ButtonIcon"));
  Pick(second, 3);
  EXPECT_EQ(Text(second + "/question_first_concate"), "무");
  Confirm(second);
  EXPECT_EQ(Reports(kRight).size(), 2);

  // Two syllables, ㄴ[ㅏ] [ㅁ]ㅜ: the picks fill the slots in turn, and a third is dropped.
  for (int page = 2; page < 4; ++page) {
    const QString current = CurrentPagePath();
    Pick(current, page == 2 ? 1 : 3);
    Confirm(current);
  }
  ASSERT_EQ(CurrentPagePath(), word);
  Pick(word, 4);
  Pick(word, 1);
  Pick(word, 2);
  EXPECT_EQ(Text(word + "/TargetUserChracter1"), "ㅏ");
  EXPECT_EQ(Text(word + "/TargetUserChracter2"), "ㅁ");
  EXPECT_EQ(Text(word + "/question_first_concate") + Text(word + "/question_second_concate"),
            "나무");
  Confirm(word);
  EXPECT_EQ(Reports(kRight).size(), 5);

  // [ㅈ]ㅣ ㄷ[ㅗ] ends the step, and the page answered wrong first comes again, started over.
  const QString last = CurrentPagePath();
  Pick(last, 5);
  Pick(last, 3);
  Confirm(last);
  ASSERT_EQ(CurrentPagePath(), second);
  EXPECT_TRUE(Text(second + "/TargetUserChracter1").isEmpty());
  EXPECT_TRUE(Sees(second + "/Character1/ButtonIcon"));
}

TEST_P(ComposeInEveryEdition, TheSentenceQuizBuildsTheWordsInTheOrderOfTheTaps) {
  EnterAsRegular(GetParam(), kStagesBeforeGreetings);
  Staff({"finish-steps", "newest", QString::number(kGreetings), "2"});
  OpenStep(kFirstKorean, kGreetings, 2);
  const QString sentence = PageOf("quiz_template6_play");
  for (const int right_box : {2, 3, 1, 4}) {
    Tap(CurrentPagePath() + "/SelectBox" + QString::number(right_box));
    Wait(3);
  }
  ASSERT_EQ(CurrentPagePath(), sentence);
  EXPECT_FALSE(Sees(sentence + "/AnswerText") || Sees(sentence + "/YourFailAnswerText"));

  const auto bubble = [&](const QString& word) {
    for (int number = 1; number <= 10; ++number) {
      const QString path = QString("%1/Character%2").arg(sentence).arg(number);
      if (Text(path) == word) return path;
    }
    return QString();
  };
  Tap(bubble("가세요"));
  Tap(bubble("안녕히"));
  EXPECT_EQ(Text(sentence + "/UserAnswerText"), "가세요 안녕히 ");
  EXPECT_EQ(At(bubble("가세요")).Tint(), (Rgb{200, 200, 200}));
  Confirm(sentence);
  EXPECT_TRUE(Sees(sentence + "/RetryImage"));
  EXPECT_EQ(Text(sentence + "/UserAnswerText"), "가세요 안녕히 ");

  Tap(sentence + "/btnClear");
  EXPECT_TRUE(Text(sentence + "/UserAnswerText").isEmpty());
  EXPECT_EQ(At(bubble("가세요")).Tint(), (Rgb{248, 248, 220}));
  Tap(bubble("안녕히"));
  Tap(bubble("가세요"));
  Confirm(sentence);
  EXPECT_EQ(Reports(kRight).size(), 5);
  EXPECT_NE(CurrentPagePath(), sentence);
}

INSTANTIATE_TEST_SUITE_P(, ComposeInEveryEdition, testing::ValuesIn(EveryEdition()), EditionName);

TEST_F(Compose, AFinalJoinsTheTwoGivenLetters) {
  EnterAsRegular({}, kStagesBeforeFinals);
  OpenStep(kHangul, kFinals, 0);
  const QString finals = PageOf("slide_template5_play");
  TurnTo(finals);
  EXPECT_EQ(Text(finals + "/slide_hangul1") + Text(finals + "/slide_hangul2"), "ㅅㅏ");
  EXPECT_EQ(Text(finals + "/slide_pronounce1"), "[ s ]");
  EXPECT_EQ(Text(finals + "/slide_pronounce2"), "a");
  Pick(finals, 1);
  EXPECT_EQ(Text(finals + "/ResultCharacter"), "산");

  // The back key closes the lesson, and the help window with it.
  Tap(finals + "/Character2/StarIcon");
  ASSERT_TRUE(IsOpen("WindowCharacterPopUp"));
  Back();
  Wait(1);
  EXPECT_FALSE(IsOpen("WindowCharacterPopUp"));
  EXPECT_TRUE(Sees("Step0/btnStart"));
}

TEST_F(Compose, EveryBuildAsksForTheLettersAndShowsOnlyItsOwn) {
  EnterAsRegular({}, kStagesBeforeSyllables);
  OpenStep(kHangul, kSyllables, 0);
  const QString ga = PageOf("slide_template4_play", 0);
  const QString ma = PageOf("slide_template4_play", 1);
  const auto asked = [&] { return Reports(kSlideLetters).size(); };
  const size_t pages = asked();
  EXPECT_EQ(pages, 5);
  const Record request = Reports(kSlideLetters)[0];
  EXPECT_EQ(request.Text("access_user_seq"), request.Text("user_seq"));
  EXPECT_FALSE(request.Text("slide_detail_seq").isEmpty());

  // With the letters fresh in the cache, an answer without letters leaves each page its own.
  Tap(PageOf("slide_template1_play") + "/btnBack");
  http().Answer(kSlideLetters, JsonReply(R"({"result":"OK","data":[]})"));
  Tap("Step0/btnStart");
  Wait(1);
  EXPECT_EQ(asked(), 2 * pages);
  TurnTo(ga);
  EXPECT_EQ(Text(ga + "/Character2"), "[ eo ]");
  TurnTo(ma);
  EXPECT_EQ(Text(ma + "/Character2"), "[ yeo ]");

  // A failed answer shows no letters at all.
  Tap(ma + "/btnBack");
  http().Answer(kSlideLetters, JsonReply("{}", 500));
  Tap("Step0/btnStart");
  Wait(1);
  TurnTo(ga);
  EXPECT_FALSE(Sees(ga + "/Character1/ButtonIcon"));
}

TEST_F(Compose, ATestCollectsEachAnswerAndReportsTheWrongPicks) {
  EnterAsRegular({}, kStagesBeforeSyllables);
  Staff({"finish-steps", "newest", QString::number(kSyllables), "3"});
  OpenStep(kHangul, kSyllables, 3);
  const QString fill = PageOf("quiz_template3_play");
  while (CurrentPagePath() != fill) {
    Tap(CurrentPagePath() + "/SelectBox1");
    Confirm(CurrentPagePath());
  }
  const auto letters = Reports(kQuizLetters);
  ASSERT_EQ(letters.size(), 1);
  EXPECT_FALSE(letters[0].Text("quiz_detail_seq").isEmpty());

  // [ㅂ]ㅓ [ㅅ]ㅡ with ㅁ ㅅ ㅈ ㄷ ㅂ ㅎ, answered ㅅ and ㅂ: no toast, and the letters stay.
  const qsizetype answered = Server_Data_Collection->Quiz_Result_Cache.size();
  Pick(fill, 2);
  Pick(fill, 5);
  Tap(fill + "/btnConfirm");
  EXPECT_FALSE(IsOpen("QuizFailView"));
  Wait(2);
  ASSERT_FALSE(Reports(kWrong).empty());
  EXPECT_EQ(Reports(kWrong).back().Text("user_answer"), "2#5");
  EXPECT_EQ(Server_Data_Collection->Quiz_Result_Cache.value(answered), "NG");
  EXPECT_NE(CurrentPagePath(), fill);
}

TEST_F(Compose, AWrongSentenceInATestIsReportedAsItWasBuilt) {
  EnterAsRegular({}, kStagesBeforeGreetings);
  Staff({"finish-steps", "newest", QString::number(kGreetings), "3"});
  OpenStep(kFirstKorean, kGreetings, 3);
  const QString sentence = PageOf("quiz_template6_play");
  while (CurrentPagePath() != sentence) {
    Tap(CurrentPagePath() + "/SelectBox1");
    Confirm(CurrentPagePath());
  }
  Tap(sentence + "/Character4");
  Tap(sentence + "/Character3");
  const QString built = Text(sentence + "/UserAnswerText");
  EXPECT_TRUE(built.endsWith(' '));
  Confirm(sentence);
  ASSERT_FALSE(Reports(kWrong).empty());
  EXPECT_EQ(Reports(kWrong).back().Text("user_answer"), built);
  EXPECT_NE(CurrentPagePath(), sentence);
}

TEST_F(Compose, AReviewShowsTheExpectedSentenceOnRequest) {
  EnterAsRegular({}, kStagesBeforeGreetings);
  Staff({"finish-steps", "newest", QString::number(kGreetings), "4"});
  OpenStep(kFirstKorean, kGreetings, 3);
  const QString sentence = PageOf("quiz_template6_play");
  while (CurrentPagePath() != sentence) {
    Tap(CurrentPagePath() + "/btnNext");
    Wait(1);
  }
  EXPECT_EQ(Text(sentence + "/AnswerText"), Message("072"));
  Tap(sentence + "/AnswerText");
  EXPECT_EQ(Text(sentence + "/AnswerText"), "또 만나요");
  // A page with a result on record may be left at once, or answered again.
  EXPECT_TRUE(Sees(sentence + "/btnNext") && Sees(sentence + "/btnConfirm"));
  EXPECT_LT(At(sentence + "/btnConfirm").Position().x(), At(sentence + "/btnNext").Position().x());
}

}  // namespace
}  // namespace velomar
