// The voice-practice page as my page shows a saved word, beside a stand-in for the list of words.
#include "core/controller/controller.h"
#include "lesson/player/slide_load_control.h"
#include "lesson/voice/my_words.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

// What the list of saved words does for the page: it fetches the words and opens one of them.
class WordList : public Controller, public MyWordsList {
 public:
  // Repeats the request for the level asked for last, which the method below keeps in
  // RequestLevelSeq.
  void GetData_List() override { GeBookmarkDataServer(RequestLevelSeq.toInt()); }
  void GeBookmarkDataServer(int level_seq) override {
    RequestLevelSeq = QString::number(level_seq);
    // Counted when the request goes out, so a refused one counts as well.
    ++loads;
    Post("/myword/get/list", Envelope::Full({{"level_seq", level_seq}}),
         [this](const Reply& reply) {
           // A refused reply leaves the words fetched before in place.
           if (reply.IsOk()) Server_Bookmark_Dictionay_Cache = reply.List();
         });
  }

  // The order counts from zero: the word opened with 0 shows as NO.1. It is noted before the reply
  // comes, so it changes even when the page then fails to open.
  void onClick_btnSlideDetail(Element* /*ButtonImage*/, int pCurrrent_slide_order,
                              const QString& slide_detail_seq) override {
    currrent_slide_order = pCurrrent_slide_order;
    Post("/slide/get/info", Envelope::Full({{"slide_detail_seq", slide_detail_seq}}),
         [this](const Reply& reply) {
           // Without a slide the page stays closed; front() must not be called on an empty list.
           if (!reply.IsOk() || reply.List().empty()) return;
           const Record slide = reply.List().front();
           PageView& page = SavedWordPage();
           page.Self().OpenInFront();
           // The level comes from the last list request, while step and stage come from the slide
           // itself. They are set before the slide is handed over.
           page.level_seq = RequestLevelSeq;
           page.step_seq = slide.Id("step_seq");
           page.stage_seq = slide.Id("stage_seq");
           page.SetDetailData(slide);
         });
  }

  int loads = 0;
};

class WordsHost : public Component, public MyWordsHost {
 public:
  void OnClick_BookMark_Close() override {
    SavedWordPage().Self().Park();
    ++closes;
  }

  int closes = 0;
};

class SavedWords : public Journey {
 protected:
  // Saves the first two phrases of the first voice-practice step, as a learner does.
  void SaveTwoWords() {
    Enter();
    Tap("LevelInfoItem1/LevelImage");
    Tap("Stage_ChildInstance4");
    SwipeLeft();
    SwipeLeft();
    Tap("Step2/btnStart");
    Tap("WindowVoiceHelp/btnClose");
    for (const QString page : {"Slide0", "Slide1"}) {
      Tap(page + "/btnWordAdd");
      Tap("WindowOkCancelPopUp/btnOK");
      DismissMessage("M009");
      // Moves on to the next slide, so after two rounds the third one, Slide2, is in front and its
      // back button is the one to tap.
      Tap(page + "/RightButton");
      Wait(1.5);
    }
    // Read while the lesson is still open; OpenMyWords() needs this level to ask for the right
    // words.
    level_ = slide_load_control::Current().RequestLevelSeq.toInt();
    Tap("Slide2/btnBack");
  }

  void OpenMyWords() {
    Scene::Load("TestSavedWords");
    Wait(1);
    list_ = &Scene::Object("BookmarkListView").Ensure<WordList>();
    host_ = &Scene::Object("SceneControl").Ensure<WordsHost>();
    list_->GeBookmarkDataServer(level_);
    Wait(1);
  }

  // Needs a loaded list that reaches as far as this order, since the word's slide_detail_seq is
  // taken from it.
  void OpenWord(int order) {
    list_->onClick_btnSlideDetail(
        nullptr, order,
        list_->Server_Bookmark_Dictionay_Cache.at(size_t(order)).Id("slide_detail_seq"));
    Wait(1);
  }

  int level_ = 0;
  static constexpr char kView[] = "SlideTemplate2View_Bookmark";
  WordList* list_ = nullptr;
  WordsHost* host_ = nullptr;
};

TEST_F(SavedWords, ASavedWordIsPractisedStepByStepAndRemoved) {
  SaveTwoWords();
  OpenMyWords();
  ASSERT_EQ(list_->Server_Bookmark_Dictionay_Cache.size(), 2U);
  OpenWord(0);
  Tap("WindowVoiceHelp/btnClose");  // The first word is the tutorial's.
  const QString view = kView;
  EXPECT_EQ(Text(view + "/SlideNo"), "NO.1");
  EXPECT_EQ(Text(view + "/btnWordAdd"), Message("005"));
  // The lesson's arrows are absent here. The step to the following saved word has a button of its
  // own, which the last word lacks.
  EXPECT_FALSE(Sees(view + "/LeftButton") || Sees(view + "/RightButton"));
  EXPECT_TRUE(Sees(view + "/btnNextSlide"));

  // A take on a saved word is graded and reported as in the lesson.
  const QString voice = list_->Server_Bookmark_Dictionay_Cache[0].Text("voice_name1");
  // Plays the phrase's own recording into the microphone, so that the take is one that can be
  // graded as a success.
  ASSERT_TRUE(app().Say(ContentFile(voice)).isEmpty()) << voice.toStdString();
  Tap(view + "/btnRecordStart");
  Wait(2.5);
  // The same button that started the take ends it, after 2.5 seconds of sound.
  Tap(view + "/btnRecordStart");
  Wait(3);
  EXPECT_EQ(http().BodiesSentTo("/slide2/complete/success").size(), 1U);
  EXPECT_TRUE(Sees(view + "/btnHear"));

  Tap(view + "/btnNextSlide");
  Wait(1);
  EXPECT_EQ(Text(view + "/SlideNo"), "NO.2");
  EXPECT_FALSE(Sees(view + "/btnNextSlide"));
  // The result of the first word's take must not carry over to the second.
  EXPECT_FALSE(Sees(view + "/MyVoiceText"));

  // Leaving mid-take lets the microphone go.
  Tap(view + "/btnRecordStart");
  Wait(1);
  EXPECT_TRUE(app().microphone().IsOpen());
  Tap(view + "/btnBack");
  EXPECT_FALSE(app().microphone().IsOpen());
  EXPECT_FALSE(Scene::Object(kView).IsOpen());

  // The banner is back while the page is closed and gives way again as soon as a word is opened.
  EXPECT_TRUE(Sees("TestBanner"));
  OpenWord(1);
  EXPECT_FALSE(Sees("TestBanner"));
  Tap(view + "/btnWordAdd");
  Tap("WindowOkCancelPopUp/btnOK");
  DismissMessage("M010");
  // One load from OpenMyWords() and one after the removal, which makes the list fetch itself anew.
  EXPECT_EQ(list_->loads, 2);
  EXPECT_EQ(host_->closes, 1);
  EXPECT_EQ(http().BodiesSentTo("/myword/delete/info").back().Text("user_myword_oper"), "D");
}

}  // namespace
}  // namespace velomar
