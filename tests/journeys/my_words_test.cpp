/*
 * Checks the saved-word list on my page and the voice page it opens: playback, own recordings,
 * removal, music, microphone and failed replies. Each test starts with EnterWithSavedWords, which
 * enters first, since the saving requests carry the user's number, and then saves voice-practice
 * pages through the test's own connection. Row numbers match the indexes of
 * Server_Bookmark_Dictionay_Cache, so the tests read that cache to learn which word a row shows.
 */
#include <httplib.h>

#include <QFile>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "lesson/voice/my_words.h"
#include "lesson/voice/voice_page.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "practice/words/bookmark_data_load.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kVoicePractice[] = "2";
// Two words are the least that give one row a next word and leave the other as the last.
constexpr int kWordsSaved = 2;

class MyWords : public EditionJourney {
 protected:
  // Asks the server as the app would, for what the test itself needs to know.
  Record Ask(const char* path, Record fields) const {
    fields.Set("user_seq", QString::number(GetUserSeq()))
        .Set("access_token", AppConst->WEB_ACCESS_TOKEN)
        .Set("access_user_seq", QString::number(GetUserSeq()));
    httplib::Client server(server_address().toStdString());
    // Cuts the server's address off the app's URL and keeps the edition's path: with a
    // 20-character address, mid(20) starts at the character after it. The URL must begin with
    // server_address() for this to hold.
    const QString edition_path = AppConst->GetAppServerURL().mid(server_address().size());
    const auto reply = server.Post((edition_path + path).toStdString(),
                                   fields.ToString().toStdString(), "application/json");
    // Only a missing reply gives an empty Record; an error status still has its body parsed.
    // Neither fails the test here, so trouble shows up later as too few pages or rows.
    return reply ? Record::Parse(QString::fromStdString(reply->body)) : Record();
  }

  // The voice-practice pages of the first level's first stage.
  std::vector<Record> WordPages() const {
    const Rows stages = Ask("/stage/get/list", {{"level_seq", 1}}).List("data");
    std::vector<Record> pages;
    if (stages.empty()) return pages;
    for (const Record& step :
         Ask("/step/get/list", {{"stage_seq", stages[0].Id("stage_seq")}}).List("data")) {
      for (const Record& slide :
           Ask("/slide/get/list", {{"step_seq", step.Id("step_seq")}}).List("data")) {
        if (slide.Id("slide_template") == kVoicePractice) pages.push_back(slide);
      }
    }
    return pages;
  }

  // The reply is dropped, so a save that the server refuses shows only as a row that is missing
  // later.
  void Save(const Record& page) const {
    Ask("/myword/update/info", {{"slide_detail_seq", page.Id("slide_detail_seq")},
                                {"user_myword_seq", "0"},
                                {"user_myword_oper", "I"}});
  }

  // Returns the pages it saved, in saving order, which need not be the order of the rows. If the
  // stage has fewer than kWordsSaved such pages, it returns those, which is why a test that
  // indexes the result asserts its size first.
  std::vector<Record> EnterWithSavedWords(const Phone& phone) {
    EnterAsRegular(phone, 1);
    std::vector<Record> pages = WordPages();
    // Guarded because resize would pad a shorter vector with empty Records, and Save would then
    // post them.
    if (pages.size() > kWordsSaved) pages.resize(kWordsSaved);
    for (const Record& page : pages) Save(page);
    return pages;
  }

  // My page without the nickname prompt, which would lie on top.
  void OpenMyPage() {
    SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
    Tap("btnMypage");
  }

  // Needs at least one saved word, as it waits for the first row; a test whose list stays empty
  // must tap btnBookMark itself.
  void OpenMyWords() {
    OpenMyPage();
    Tap("btnBookMark");
    WaitFor("BookmarkItem0");
  }

  static bool IsMusicPlaying() { return Scene::Get<AudioSource>("MainSound").IsPlaying(); }

  // Filters all that the speaker holds as played without clearing it, so counts add up within a
  // test: one voice, then two after the next tap.
  std::vector<std::shared_ptr<const Voice>> Played(MixerGroup group) const {
    std::vector<std::shared_ptr<const Voice>> voices;
    for (const auto& voice : app().speaker().played) {
      if (voice->group == group) voices.push_back(voice);
    }
    return voices;
  }
};

TEST_P(MyWords, TheSavedWordsOfALevelPlayTheirVoiceOneAtATime) {
  const std::vector<Record> pages = EnterWithSavedWords(GetParam());
  ASSERT_EQ(pages.size(), kWordsSaved);
  OpenMyWords();
  EXPECT_FALSE(Sees("NodataFound2"));
  EXPECT_FALSE(Sees("BookmarkItem0/btnMyVoice"));
  const Record first =
      At("BookmarkListView").Get<bookmark_data_load>()->Server_Bookmark_Dictionay_Cache[0];
  EXPECT_EQ(Sees("BookmarkItem0/CompleteImageIcon"), first.Text("IsCompleteSlide") == "1");
  EXPECT_FALSE(Text("BookmarkItem0/voice_hangul").isEmpty());

  Tap("BookmarkItem0/btnVoice");
  // This tap falls while the first word still sounds and is ignored, so two taps give one voice.
  // The wait lets that voice end before row 1 is tapped again.
  Tap("BookmarkItem1/btnVoice");
  Wait(3);
  const auto voices = Played(MixerGroup::Speed10);
  ASSERT_EQ(voices.size(), 1);
  EXPECT_TRUE(voices[0]->clip->name.endsWith(At("BookmarkListView")
                                                 .Get<bookmark_data_load>()
                                                 ->Server_Bookmark_Dictionay_Cache[0]
                                                 .Text("voice_name1")));
  Tap("BookmarkItem1/btnVoice");
  EXPECT_EQ(Played(MixerGroup::Speed10).size(), 2);

  // Practising a word asks for its whole slide.
  Tap("BookmarkItem1/btnDetail");
  const Rows asked = http().BodiesSentTo("/slide/get/info");
  ASSERT_EQ(asked.size(), 1);
  EXPECT_EQ(asked[0].Text("slide_detail_seq"), At("BookmarkListView")
                                                   .Get<bookmark_data_load>()
                                                   ->Server_Bookmark_Dictionay_Cache[1]
                                                   .Id("slide_detail_seq"));
}

TEST_P(MyWords, HiddenReadingsLeaveTheKoreanAndTheMeaningCentred) {
  EnterWithSavedWords(GetParam());
  SetKatakanaHidden("Y");
  OpenMyWords();
  EXPECT_EQ(Text("BookmarkItem0/voice_kana"), "");
  // With the reading empty, the two lines left stand at 50 and -50, equally far from the middle.
  EXPECT_EQ(At("BookmarkItem0/voice_hangul").Position().y(), 50);
  EXPECT_EQ(At("BookmarkItem0/voice_japanese").Position().y(), -50);
}

TEST_P(MyWords, AnOwnRecordingPlaysFromItsFileAndOnlyWhenWhole) {
  const std::vector<Record> pages = EnterWithSavedWords(GetParam());
  ASSERT_EQ(pages.size(), kWordsSaved);
  const QString whole = VoicePage::OwnRecordingOf(2, pages[0].Id("slide_detail_seq"));
  const QString cut = VoicePage::OwnRecordingOf(2, pages[1].Id("slide_detail_seq"));
  AudioClip tone{.name = "tone", .frequency = 16000, .samples = std::vector<float>(16000, 0.2F)};
  ASSERT_TRUE(SaveWav(whole, tone));
  // A hundred bytes of 'x' lack the RIFF header that a WAV file starts with, so this file exists
  // but cannot be decoded.
  ASSERT_TRUE(Files::Write(cut, QByteArray(100, 'x')));
  OpenMyWords();

  // Finds a word's row by its number, since the list may show words in another order than they
  // were saved. A word that is absent gives an empty string.
  const auto row_of = [&](const QString& slide_detail_seq) {
    const Rows& words =
        At("BookmarkListView").Get<bookmark_data_load>()->Server_Bookmark_Dictionay_Cache;
    for (int row = 0; row < int(words.size()); ++row) {
      if (words[row].Id("slide_detail_seq") == slide_detail_seq)
        return "BookmarkItem" + QString::number(row);
    }
    return QString();
  };
  const QString whole_row = row_of(pages[0].Id("slide_detail_seq"));
  const QString cut_row = row_of(pages[1].Id("slide_detail_seq"));
  // The cut file goes first: Played also holds earlier voices, so the check for none would fail
  // once the whole one had played.
  Tap(cut_row + "/btnMyVoice");
  Wait(1);
  EXPECT_TRUE(Played(MixerGroup::MyspeakVoice).empty());
  Tap(whole_row + "/btnMyVoice");
  Wait(2);
  const auto own = Played(MixerGroup::MyspeakVoice);
  ASSERT_EQ(own.size(), 1);
  EXPECT_EQ(own[0]->clip->name, whole);
  EXPECT_TRUE(http().BodiesSentTo("_myvoice.wav").empty());
}

TEST_P(MyWords, BackReturnsToMyPageOrToTheMainScreenThatAskedAndResumesTheMusic) {
  EnterWithSavedWords(GetParam());
  OpenMyWords();
  Tap("BookmarkListView/btnBack");
  EXPECT_FALSE(Sees("BookmarkItem0"));
  EXPECT_EQ(Scene::ActiveName(), "4_mypage");

  EXPECT_TRUE(IsMusicPlaying());
  Tap("btnBookMark");
  WaitFor("BookmarkItem0");
  EXPECT_FALSE(IsMusicPlaying());
  Back();
  EXPECT_FALSE(Sees("BookmarkItem0"));
  EXPECT_TRUE(IsMusicPlaying());

  Tap("btnStudy");
  Back();
  // With "B" set, 4_mypage opens the word list by itself, and btnBack leads to 5_main instead of
  // my page. The value is empty again afterwards, so it holds for one visit.
  SetSettingInfoEnter("B");
  Scene::Load("4_mypage");
  WaitFor("BookmarkItem0");
  Tap("BookmarkListView/btnBack");
  EXPECT_EQ(Scene::ActiveName(), "5_main");
  EXPECT_EQ(GetSettingInfoEnter(), "");
}

// Three failures end in three ways: a result of -1 leaves the learner on the list without rows, a
// status of 500 loads 9_error with the refused title, and a dropped connection loads it with the
// plain one.
TEST_P(MyWords, AFailedListLoadsTheErrorSceneAndARefusedOneLeavesNoLoadingView) {
  EnterWithSavedWords(GetParam());
  http().Answer("/myword/get/list", JsonReply(R"({"result":"-1"})"));
  OpenMyPage();
  Tap("btnBookMark");
  Wait(1);
  EXPECT_FALSE(Sees("LoadingView"));
  EXPECT_FALSE(Sees("BookmarkItem0"));
  http().stand_in = {};
  http().Answer("/myword/get/list", JsonReply("{}", 500));
  // The refused list still stands open and has to be closed before btnBookMark is tapped again.
  Tap("BookmarkListView/btnBack");
  Tap("btnBookMark");
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "9_error");
  // A refusal is not called a lost connection; a connection that drops is.
  EXPECT_EQ(Text("ErrorView/Title"), Message("ErrorView_RefusedTitle"));
  Enter(GetParam());
  CloseGreetings();
  http().Answer("/myword/get/list", DroppedConnection());
  OpenMyPage();
  Tap("btnBookMark");
  Wait(1);
  EXPECT_EQ(Scene::ActiveName(), "9_error");
  EXPECT_EQ(Text("ErrorView/Title"), Message("ErrorView_Title"));
}

TEST_P(MyWords, AWordOpensOnTheVoicePageWhichGoesOnToTheNextAndRemovesOne) {
  const std::vector<Record> pages = EnterWithSavedWords(GetParam());
  ASSERT_EQ(pages.size(), kWordsSaved);
  OpenMyWords();
  // A copy rather than a reference, because removing the word changes the list while the checks
  // below still need the old second row.
  const Rows words =
      At("BookmarkListView").Get<bookmark_data_load>()->Server_Bookmark_Dictionay_Cache;
  Tap("BookmarkItem0/btnDetail");
  WaitFor("WindowVoiceHelp/btnClose");
  Tap("WindowVoiceHelp/btnClose");
  EXPECT_EQ(Text("SlideTemplate2View_Bookmark/SlideNo"), "NO.1");
  EXPECT_FALSE(IsMusicPlaying());
  Tap("SlideTemplate2View_Bookmark/btnNextSlide");
  EXPECT_EQ(Text("SlideTemplate2View_Bookmark/SlideNo"), "NO.2");
  EXPECT_FALSE(Sees("SlideTemplate2View_Bookmark/btnNextSlide"));
  EXPECT_EQ(http().BodiesSentTo("/slide/get/info").back().Text("slide_detail_seq"),
            words[1].Id("slide_detail_seq"));

  // Removing the word there brings back the list without it.
  Tap("SlideTemplate2View_Bookmark/btnWordAdd");
  Tap("WindowOkCancelPopUp/btnOK");
  Tap("WindowConfirmPopUp/btnClose");
  const Rows deleted = http().BodiesSentTo("/myword/delete/info");
  ASSERT_EQ(deleted.size(), 1);
  EXPECT_EQ(deleted[0].Text("user_myword_oper"), "D");
  EXPECT_EQ(deleted[0].Text("slide_detail_seq"), words[1].Id("slide_detail_seq"));
  EXPECT_FALSE(Sees("SlideTemplate2View_Bookmark/SlideNo"));
  EXPECT_TRUE(Sees("BookmarkItem0"));
  EXPECT_FALSE(Sees("BookmarkItem1"));
  EXPECT_TRUE(IsMusicPlaying());
}

TEST_P(MyWords, ASavedWordIsPractisedAsInTheLessonAndLetsTheMicrophoneGoOnTheWayOut) {
  EnterWithSavedWords(GetParam());
  OpenMyWords();
  const Rows words =
      At("BookmarkListView").Get<bookmark_data_load>()->Server_Bookmark_Dictionay_Cache;
  ASSERT_EQ(words.size(), kWordsSaved);
  Tap("BookmarkItem0/btnDetail");
  WaitFor("WindowVoiceHelp/btnClose");
  Tap("WindowVoiceHelp/btnClose");
  const QString view = kSavedWordView;
  EXPECT_EQ(Text(view + "/btnWordAdd"), Message("005"));
  EXPECT_FALSE(Sees(view + "/LeftButton") || Sees(view + "/RightButton"));
  EXPECT_FALSE(Sees("TestBanner"));

  // A take on a saved word is graded as in the lesson; the word was passed there, so it is not
  // reported again.
  const QString voice = words[0].Text("voice_name1");
  // Gives the microphone the word's own audio before recording starts, so that the take passes; an
  // empty string means that Say succeeded.
  ASSERT_TRUE(app().Say(ContentFile(voice)).isEmpty()) << voice.toStdString();
  Tap(view + "/btnRecordStart");
  Wait(2.5);
  Tap(view + "/btnRecordStart");
  WaitFor("SlideVoiceSuccessView");
  Wait(2.5);
  EXPECT_TRUE(http().BodiesSentTo("/slide2/complete/success").empty());
  EXPECT_FALSE(Text(view + "/MyVoiceText").isEmpty());
  EXPECT_TRUE(Sees(view + "/btnHear"));

  // The next word starts without the last word's take.
  Tap(view + "/btnNextSlide");
  Wait(1);
  EXPECT_FALSE(Sees(view + "/MyVoiceText"));
  Tap(view + "/btnRecordStart");
  Wait(1);
  // Shows that the take is running, without which the closed microphone after btnBack would prove
  // nothing.
  EXPECT_TRUE(app().microphone().IsOpen());
  Tap(view + "/btnBack");
  EXPECT_FALSE(app().microphone().IsOpen());
  EXPECT_FALSE(Sees(view + "/SlideNo"));
  EXPECT_TRUE(Sees("BookmarkItem0"));
}

INSTANTIATE_TEST_SUITE_P(, MyWords, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
