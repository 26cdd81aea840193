/*
 * Runs one phrase page in two places: as a slide of the lesson player and as the saved-word view,
 * told apart by the element's name. SetDetailData fills the page and binds its buttons. A take
 * then goes from the record button through take_ to UserVoiceCheckCallBack, which grades it, shows
 * the verdict and reports it. Playback and capture block each other through is_playing_ and the
 * state of take_. Replies are dropped when the page has been filled again since the request.
 */
#include "lesson/voice/voice_practice.h"

#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/media/main_sound.h"
#include "core/media/media.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/text/text_functions.h"
#include "lesson/player/neighbours.h"
#include "lesson/player/slide_load_control.h"
#include "lesson/voice/my_words.h"
#include "lesson/voice/voice_rules.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr int kTemplate = 2;
constexpr char kTutorialPage[] = "83";

constexpr TakeRules kRules{.capture_seconds = 20,
                           .last_second = 10,
                           .no_microphone = {"E021"},
                           .time_out_left_aligned = false,
                           .tail_seconds = 0.3,
                           .poll_seconds = 1,
                           .polls = 16};

constexpr MessageCode kRecordingTitle{"042"};
constexpr MessageCode kNothingHeard{"E017"};
constexpr MessageCode kCheckTookTooLong{"E020"};
constexpr MessageCode kWhatWeHeard{"027"};
constexpr MessageCode kMyWordsTitle{"007"};
constexpr MessageCode kSaveQuestion{"Q012"};
constexpr MessageCode kRemoveQuestion{"Q013"};
constexpr MessageCode kSaved{"M009"};
constexpr MessageCode kRemoved{"M010"};
constexpr MessageCode kNextWord{"075"};

constexpr Rgb kPassedFrame{0, 0, 255};
constexpr Rgb kFailedFrame{255, 0, 0};
// In UTF-16 units. A phrase of one unit for which nothing was recognised is graded as a failure
// instead of raising the message.
constexpr int kShortestPhraseToHear = 2;

struct BookmarkLook {
  MessageCode label;
  Rgb colour;
};
constexpr BookmarkLook kBookmarkOff{{"007"}, {135, 146, 167}};
constexpr BookmarkLook kBookmarkInLesson{{"006"}, {59, 50, 181}};
constexpr BookmarkLook kBookmarkInMyWords{{"005"}, {240, 12, 45}};

// Null when the scene has no such list, which is why each caller tests it.
MyWordsList* WordList() { return Scene::Find<MyWordsList>("BookmarkListView"); }

// A bookmark reply that says no is refused; one that says nothing of it is taken as done.
bool IsRefused(const Reply& reply) {
  return !reply.HasStatusOk() || (reply.json().Has("result") && reply.Result() != "OK");
}

void Place(Element& element, const PhraseLayout::Place& place) {
  element.SetPosition(place.at);
  element.SetSize(place.size);
}

}  // namespace

slide_template2_play::slide_template2_play() : VoicePage(kRules) {
  take_.on_checked = [this](const TakeResult& take) { UserVoiceCheckCallBack(take); };
}

void slide_template2_play::Start() {
  if (IsSavedWordView()) FitToScreen();
}

// Decides everything that differs between the two places: the banner, the header, the next button,
// and whether the lesson player is told of results.
bool slide_template2_play::IsSavedWordView() const { return Self().Name() == kSavedWordView; }

// Compares the id that BeginFill reads, so it holds for the current slide only after that call.
bool slide_template2_play::IsTutorial() const { return slide_detail_seq == kTutorialPage; }

// The saved-word view is not a page of the lesson player, so being open is enough; the base test
// would ask the player.
bool slide_template2_play::IsOnShow() const {
  return IsSavedWordView() ? Self().IsOpen() : VoicePage::IsOnShow();
}

// ---- Filling

void slide_template2_play::SetDetailData(const Record& DetailData) {
  // Comes before everything else: the marks, the phrase layout, the tutorial test and the replay
  // button all read what it sets.
  BeginFill(DetailData, kTemplate);
  // Clears the mark of a clip begun on the former slide, which would otherwise keep this slide's
  // voice and record buttons blocked.
  is_playing_ = false;
  user_myword_seq = DetailData.Number("user_myword_seq");
  if (IsSavedWordView()) {
    // The page covers my page, banner and all.
    BannerViewControl::AdMobBannerHide();
    FillFrame();
    const MyWordsList* list = WordList();
    // The order counts from 0, so the first word reads "NO.1"; without a list the page also says
    // 1.
    Self().SetText("SlideNo", "NO." + QString::number((list ? list->currrent_slide_order : 0) + 1));
    Self().SetText("SlideTitle", DetailData.Text("slide_title"));
  } else {
    FillSlideFrame(DetailData);
  }
  ShowStoredResult();
  FillPhrase(DetailData);

  FillDescriptionAndPicture(DetailData);

  const QString voice = DetailData.Text("voice_name1");
  for (const auto& [name, speed] :
       {std::pair{"btnVoice1", Speed::Normal}, std::pair{"btnVoice1Slow", Speed::Slow}}) {
    Self().SetShown(name, !voice.isEmpty());
    // The handler holds this slide's clip name, so it has to be bound again at each fill.
    OnRelease(name,
              [this, voice, speed](Element* button) { onClick_btnVoice1(voice, button, speed); });
  }
  HideWhatWasHeard();
  // The caption stands from the start, so that the page does not jump at the first take.
  Self().SetText("MyVoiceTitle", kWhatWeHeard);
  Self().SetShown("MyVoiceTitle", true);
  // A recording kept from an earlier visit can be replayed before any new take.
  SetHearable(take_.HasFile());
  OnRelease("btnHear", [this](Element* button) { onClick_btnMyVoiceSpeak(button); });
  OnRelease("btnRecordStart", [this](Element* button) { RecordStartMyVoice(button); });
  // No frame until a verdict: FrameThePhrase gives both boxes their size.
  for (const char* frame : {"slide_hangul1_Image1", "slide_hangul1_Image2"}) {
    Child(frame).SetSize({0, 0});
  }
  BindButtons();

  for (Element* number : Self().FindAll("NumberText")) number->SetShown(IsTutorial());
  // The tips follow what the learner does: 1 at the fill, 2 after help, 3 after listening, 4 after
  // a verdict, 5 on replay, and none once the reply to saving the word arrives.
  if (IsTutorial()) {
    ShowTutorialStep(1);
    Scene::Object("WindowVoiceHelp").OpenInFront();
  } else {
    ShowTutorialStep(0);
  }
  // The saved-word view was fitted in Start; a lesson slide is fitted at each fill. Either way it
  // happens before ArrangeMiddle measures the room, and the picture is requested only in the size
  // that results.
  if (!IsSavedWordView()) FitToScreen();
  ArrangeMiddle();
  LoadPicture();
}

// Runs at a fill and again when a new take begins, so an old verdict never stands beside a
// recording in progress.
void slide_template2_play::HideWhatWasHeard() {
  for (const char* name : {"MyVoiceText", "VoiceCheckLabel", "VoiceCheckResult"}) {
    Self().SetShown(name, false);
  }
}

// The layout depends on the length of OriginalVoiceText, punctuation included, and on whether the
// learner hides the reading. A hidden reading is emptied but still placed.
void slide_template2_play::FillPhrase(const Record& slide) {
  const bool reading_hidden = GetKatakanaHidden() == "Y";
  const PhraseLayout layout = LayoutOf(int(OriginalVoiceText.size()), reading_hidden);
  Element& reading = Child("slide_pronounce1");
  reading.SetText(reading_hidden ? QString() : slide.Text("pronounce1"));
  Place(reading, layout.reading);
  Element& phrase = Child("slide_hangul1");
  phrase.SetText(OriginalVoiceText);
  Place(phrase, layout.phrase);
  Element& translation = Child("slide_kana");
  translation.SetText(slide.Text("slide_text3"));
  Place(translation, layout.translation);
  Self().SetShown("ArrowImage", layout.shows_arrow);
}

void slide_template2_play::BindButtons() {
  // An entry number below 1 means that the word is not saved.
  SetBookmark(user_myword_seq < 1 ? Bookmark::Off
              : IsSavedWordView() ? Bookmark::OnInMyWords
                                  : Bookmark::OnInLesson);
  OnRelease("btnHelp", [this](Element* button) { OnClick_Help(button); });
  BindSkip();
  if (!IsSavedWordView()) return;
  OnRelease("btnBack", [this](Element* button) { onClick_btnBackBookMark(button); });
  const MyWordsList* list = WordList();
  Element& next = Child("btnNextSlide");
  next.SetText(kNextWord);
  // Shown only when a word follows: with 5 words, order 3 shows it (4 < 5) and order 4 hides it.
  next.SetShown(list != nullptr &&
                list->currrent_slide_order + 1 < int(list->Server_Bookmark_Dictionay_Cache.size()));
  OnRelease("btnNextSlide", [this](Element* button) { Click_Next_Slide(button); });
}

// ---- Listening

void slide_template2_play::onClick_btnVoice1(const QString& voice_name, Element* ButtonImage,
                                             Speed speed) {
  // Neither a second clip nor a capture under way may overlap with this one.
  if (IsRecordingSpeaking()) return;
  Pulse(ButtonImage->Find("Icon"), Click::Silent);
  // Set before the download begins, so the buttons are blocked while the clip is being fetched
  // too. Audio_Listen_Complete releases them.
  is_playing_ = true;
  Run(AudioSourceDownload(voice_name, &Self().Ensure<AudioSource>(), ButtonImage,
                          Guard([this] { Audio_Listen_Complete(); }), speed));
  if (IsTutorial()) ShowTutorialStep(3);
}

void slide_template2_play::onClick_btnMyVoiceSpeak(Element* ButtonImage) {
  if (IsRecordingSpeaking()) return;
  // The tip advances even when there is no recording to play.
  if (IsTutorial()) ShowTutorialStep(5);
  if (!take_.HasFile()) return;
  Pulse(ButtonImage->Find("Icon"), Click::Silent);
  auto& source = Self().Ensure<AudioSource>();
  source.SetVolume(1);
  is_playing_ = true;
  Run(MyVoiceDownloadSpeack(MySoundFilePath, &source, ButtonImage,
                            Guard([this] { Audio_Listen_Complete(); })));
}

// ---- A take

void slide_template2_play::RecordStartMyVoice(Element* ButtonImage) {
  // Only a press that would begin a take is held back by playback and clears the last result. In
  // any other stage the press goes straight to take_, which decides what it means.
  if (take_.stage() == VoiceTake::Stage::Ready) {
    if (is_playing_) return;
    HideWhatWasHeard();
  }
  take_.Press(ButtonImage);
}

// Handles the end of a take. With nothing recognised, the learner gets a message that tells a
// check given up from silence, the file is deleted, and no result is sent. Otherwise the take is
// graded, reported, and shown with its letters coloured.
void slide_template2_play::UserVoiceCheckCallBack(const TakeResult& take) {
  const QString& heard = take.recognised;
  if (OriginalVoiceText.size() >= kShortestPhraseToHear && heard.isEmpty()) {
    ShowMessage({kRecordingTitle, take.gave_up ? kCheckTookTooLong : kNothingHeard}, true);
    take_.DeleteFile();
    SetHearable(false);
    return;
  }
  const Grade grade = GradeTake(OriginalVoiceText, heard);
  // Later takes of this fill are graded and shown without punctuation; grade.marked was made
  // before and still has it.
  OriginalVoiceText = WithoutPunctuation(OriginalVoiceText);
  VocieTestResult(grade.passed, grade.marked);

  Element& phrase = Child("slide_hangul1");
  phrase.SetShown(true);
  phrase.SetColouredText(grade.marked);
  Element& said = Child("MyVoiceText");
  said.SetShown(true);
  said.SetText(heard);
  FrameThePhrase(grade.passed ? kPassedFrame : kFailedFrame);
  if (IsTutorial()) ShowTutorialStep(4);
}

// Sends the verdict before looking for the toast, so a scene without one still reports. Only the
// fail toast receives the coloured phrase, to show which letters were missed.
void slide_template2_play::VocieTestResult(bool IsValid, const QString& CheckedYourVoice) {
  SendResult(IsValid);
  const QString name = IsValid ? "SlideVoiceSuccessView" : "SlideVoiceFailView";
  if (auto* toast = Scene::Find<AnswerToast>(name)) {
    if (!IsValid) toast->SetFailResut(CheckedYourVoice);
    toast->Show();
    toast->PlaySound(IsValid ? "Sound/success1" : "Sound/fail1");
  }
  SetHearable(take_.HasFile());
}

void slide_template2_play::SendResult(bool passed) {
  IsVoiceSuccess = passed;
  // A pass is final: once stored or in the history, nothing more is sent. A stored failure or skip
  // can still be bettered, so "0" followed by a good take posts a success.
  if (IsReported() || IsVoiceSuccessOriginal == "1") return;
  // The reply may come after another take: it speaks of the verdict that was sent.
  const auto CompleteSlideCallBack = [this, passed, fill = Fill()](const Reply& reply) {
    // The page's fields change only on an acknowledged reply for the slide still shown; anything
    // else leaves the stored result as it was.
    if (!reply.IsOk() || !IsSameFill(fill)) return;
    // A failure that the server acknowledges after a later success does not undo it.
    if (!passed && IsVoiceSuccessOriginal == "1") return;
    // A failure completes the slide as well; only the mark differs.
    IsCompleteSlide = "1";
    IsVoiceSuccessOriginal = passed ? "1" : "0";
    ShowStoredResult();
    Self().SetShown("voice_skip_button", false);
    SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
    // Passes alone enter the history. A failure there would make IsReported stop the report of a
    // later success.
    if (passed)
      ClientOperationHistory::OperationAdd(ClientOperationHistory::kSlideReports, slide_detail_seq);
    // The reply, not the page, says whether this result completed the whole step.
    if (reply.Object().Text("step_complete") == "1") {
      SetStepClearServerTimeClear(level_seq, stage_seq, step_seq);
    }
    // The player has its own view of the slide's result, which the saved-word view has no part in.
    if (!IsSavedWordView()) {
      slide_load_control::Current().SlideTYpe2TotalRefresh(slide_detail_seq,
                                                           IsVoiceSuccessOriginal);
    }
  };
  Post(passed ? "/slide2/complete/success" : "/slide2/complete/fail", ReportBody(),
       Guard(CompleteSlideCallBack));
}

// ---- My words

void slide_template2_play::SetBookmark(Bookmark state) {
  const BookmarkLook& look = state == Bookmark::Off          ? kBookmarkOff
                             : state == Bookmark::OnInLesson ? kBookmarkInLesson
                                                             : kBookmarkInMyWords;
  Element& button = Child("btnWordAdd");
  button.SetText(look.label);
  button["BookmarkDisc"].SetTint(look.colour);
  if (Element* icon = button.Find("Icon")) {
    icon->SetSprite(state == Bookmark::Off ? "Icon/bookmark_outline" : "Icon/bookmark");
  }
  // The handler keeps the state it was bound with, so label, colour and action change together.
  // Change the bookmark through this method, never by restyling the button.
  OnRelease("btnWordAdd", [this, state](Element* pressed) {
    state == Bookmark::Off ? onClick_btnWordAdd(pressed) : onClick_btnWordDelete(pressed);
  });
}

// Three stages: the press, the question, the request. Nothing is sent unless the learner confirms,
// and the slide id and the fill number are both read at that moment, so they belong together.
void slide_template2_play::onClick_btnWordAdd(Element* ButtonImage) {
  if (IsRecordingSpeaking()) return;
  AfterPress(ButtonImage, Click::Silent, [this] {
    Ask({kMyWordsTitle, kSaveQuestion}, [this] {
      Post("/myword/update/info",
           {{"user_myword_seq", "0"},
            {"user_seq", QString::number(GetUserSeq())},
            {"slide_detail_seq", slide_detail_seq},
            {"user_myword_oper", "I"}},
           Guard([this, fill = Fill()](const Reply& reply) {
             // After a refill the reply speaks of another word, and would set the bookmark of the
             // wrong one.
             if (IsSameFill(fill)) MyWordAddCallBack(reply);
           }));
    });
  });
}

void slide_template2_play::MyWordAddCallBack(const Reply& reply) {
  // The last tip goes whether or not the server accepts the word, so a refusal does not leave the
  // tutorial standing.
  if (IsTutorial()) ShowTutorialStep(0);
  if (IsRefused(reply)) return ShowMessage({kMyWordsTitle, kRequestFailed});
  ShowMessage({kMyWordsTitle, kSaved, false});
  SetBookmark(Bookmark::OnInLesson);
}

void slide_template2_play::onClick_btnWordDelete(Element* ButtonImage) {
  if (IsRecordingSpeaking()) return;
  AfterPress(ButtonImage, Click::Silent, [this] {
    Ask({kMyWordsTitle, kRemoveQuestion}, [this] {
      Post("/myword/delete/info",
           {{"user_myword_seq", QString::number(user_myword_seq)},
            {"user_seq", QString::number(GetUserSeq())},
            {"slide_detail_seq", slide_detail_seq},
            {"user_myword_oper", "D"}},
           Guard([this, fill = Fill()](const Reply& reply) {
             if (IsSameFill(fill)) MyWordDeleteCallBack(reply);
           }));
    });
  });
}

// In a lesson the slide stays and only its bookmark goes out. In my words the page would show a
// word no longer listed, so the list is loaded again for its level, the banner returns and the
// host closes the page.
void slide_template2_play::MyWordDeleteCallBack(const Reply& reply) {
  if (IsRefused(reply)) return ShowMessage({kMyWordsTitle, kRequestFailed});
  ShowMessage({kMyWordsTitle, kRemoved, false});
  if (!IsSavedWordView()) {
    user_myword_seq = 0;
    return SetBookmark(Bookmark::Off);
  }
  if (MyWordsList* list = WordList()) list->GeBookmarkDataServer(list->RequestLevelSeq.toInt());
  BannerViewControl::AdMobBannerShow();
  if (auto* host = Scene::Find<MyWordsHost>("SceneControl")) host->OnClick_BookMark_Close();
}

// ---- Help, skip and leaving

void slide_template2_play::OnClick_Help(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Silent, [this] {
    Scene::Object("WindowVoiceHelp").OpenInFront();
    if (IsTutorial()) ShowTutorialStep(2);
  });
}

void slide_template2_play::OnSkipped() {
  IsVoiceSuccess = false;
  // A saved word has no lesson to move on in; the marks set by the base are all it needs.
  if (IsSavedWordView()) return;
  // The player learns of the skip before the base turns to the next slide.
  slide_load_control::Current().SlideTYpe2TotalRefresh(slide_detail_seq, "3");
  VoicePage::OnSkipped();
}

void slide_template2_play::onClick_btnBackBookMark(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [this] {
    // The take ends before the page is parked and the music starts, so no capture runs on under
    // the music. The banner comes back because the fill had hidden it.
    take_.Abandon();
    Self().Park();
    BannerViewControl::AdMobBannerShow();
    MainSound::MainSound_Play();
  });
}

void slide_template2_play::Click_Next_Slide(Element* ButtonImage) {
  MyWordsList* list = WordList();
  if (list == nullptr) return;
  const int next = list->currrent_slide_order + 1;
  // Tested again at the press, since the list may have been loaded anew, and be shorter, since the
  // button was shown.
  if (next < 0 || next >= int(list->Server_Bookmark_Dictionay_Cache.size())) return;
  const Record& word = list->Server_Bookmark_Dictionay_Cache[size_t(next)];
  // The list does the rest: it fetches the record and fills this same page through SetDetailData,
  // which starts a new fill.
  list->onClick_btnSlideDetail(ButtonImage, next, word.Id("slide_detail_seq"));
}

}  // namespace velomar
