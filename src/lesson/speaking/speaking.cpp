/*
 * Runs the speaking page: it plays the phrase, takes the learner's recording through take_ and
 * reports the page as done. The constructor ties the take to the page, so that saving makes it
 * hearable and checking leads through UserVoiceCheckCallBack to the success display and the
 * report. On the tutorial page, hearing the phrase and passing the check move the help forward,
 * and replaying the take ends it.
 */
#include "lesson/speaking/speaking.h"

#include "core/cache/server_data_collection.h"
#include "core/media/media.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "lesson/voice/voice_rules.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr int kTemplate = 9;
constexpr char kTutorialPage[] = "53";

// The take may run five seconds and is kept whole.
constexpr TakeRules kRules{.capture_seconds = 10,
                           .last_second = 5,
                           .no_microphone = {"E017"},
                           .time_out_left_aligned = true,
                           .tail_seconds = 0.1,
                           .poll_seconds = 0.3,
                           .polls = 11,
                           .ready_once_saved = true};

constexpr MessageCode kRecordingTitle{"042"};
constexpr MessageCode kTooQuiet{"E017"};
constexpr MessageCode kGuide{"061"};
constexpr Rgb kSpokenFrame{0, 0, 255};

}  // namespace

slide_template9_play::slide_template9_play() : VoicePage(kRules) {
  take_.on_saved = [this] { SetHearable(true); };
  take_.on_checked = [this](const TakeResult& take) { UserVoiceCheckCallBack(take); };
}

bool slide_template9_play::IsTutorial() const { return slide_detail_seq == kTutorialPage; }

void slide_template9_play::SetDetailData(const Record& DetailData) {
  BeginFill(DetailData, kTemplate);
  FillSlideFrame(DetailData);
  ShowStoredResult();
  Self().SetText("slide_pronounce1", DetailData.Text("pronounce1"));
  Self().SetText("slide_hangul1", OriginalVoiceText);
  Self().SetText("slide_kana", DetailData.Text("slide_text3"));

  FillDescriptionAndPicture(DetailData);

  const QString voice = DetailData.Text("voice_name1");
  Self().SetShown("btnVoice1", !voice.isEmpty());
  OnRelease("btnVoice1", [this, voice](Element* button) { onClick_btnVoice1(voice, button); });
  // A take already on file can be replayed at once, without recording again.
  SetHearable(take_.HasFile());
  OnRelease("btnHear", [this](Element* button) { onClick_btnMyVoiceSpeak(button); });
  OnRelease("btnRecordStart", [this](Element* button) { take_.Press(button); });
  for (const char* frame : {"slide_hangul1_Image1", "slide_hangul1_Image2"}) {
    Child(frame).SetSize({0, 0});
  }
  BindSkip();

  for (Element* number : Self().FindAll("NumberText")) number->SetShown(IsTutorial());
  Self().SetText("GuideText", kGuide);
  // Step 0 stands for no help: pages other than the tutorial start with it, and the tutorial
  // returns to it after the replay.
  ShowTutorialStep(IsTutorial() ? 1 : 0);
  FitToScreen();
  ArrangeMiddle();
  LoadPicture();
}

void slide_template9_play::onClick_btnVoice1(const QString& voice_name, Element* ButtonImage) {
  // Sound played during a capture could end up in the learner's own take.
  if (take_.IsCapturing()) return;
  Pulse(ButtonImage->Find("Icon"), Click::Silent);
  Run(AudioSourceDownload(voice_name, &Self().Ensure<AudioSource>(), ButtonImage));
  if (IsTutorial() && GetSlideType9Help1() != "Y") ShowTutorialStep(2);
}

void slide_template9_play::onClick_btnMyVoiceSpeak(Element* ButtonImage) {
  if (take_.IsCapturing() || !take_.HasFile()) return;
  Pulse(ButtonImage->Find("Icon"), Click::Silent);
  Run(MyVoiceDownloadSpeack(MySoundFilePath, &Self().Ensure<AudioSource>(), ButtonImage,
                            Guard([this] {
                              if (IsTutorial()) ShowTutorialStep(0);
                            })));
}

void slide_template9_play::UserVoiceCheckCallBack(const TakeResult& take) {
  // Both conditions are needed to turn a take down. Recognised text passes however quiet the take,
  // and a take exactly at kQuietestTake passes without text.
  if (take.recognised.isEmpty() && LoudnessOf(take.clip->samples) < kQuietestTake) {
    ShowMessage({kRecordingTitle, kTooQuiet}, true);
    // The file and the replay state go together: the replay handler asks HasFile, so a rejected
    // take must leave neither behind.
    take_.DeleteFile();
    SetHearable(false);
    return;
  }
  if (IsTutorial()) ShowTutorialStep(3);
  VocieTestResult();
}

void slide_template9_play::VocieTestResult() {
  // A page that came with a stored success is not reported again, but the picture and sound below
  // still reward the new take. They do not wait for the server.
  if (IsVoiceSuccessOriginal != "1") SetCompleteSlide();
  Self().SetShown("CompleteImage", true);
  Child("CompleteImage").SetSprite("Character/voice_success");
  PlaySuccessSound();
  FrameThePhrase(kSpokenFrame);
}

void slide_template9_play::SetCompleteSlide() {
  if (IsReported()) return;
  // The page may be filled with another record before the reply comes. The fill captured here lets
  // the callback drop a reply that belongs to the earlier content.
  const auto CompleteSlideCallBack = [this, fill = Fill()](const Reply& reply) {
    if (!reply.IsOk() || !IsSameFill(fill)) return;
    IsCompleteSlide = "1";
    Self().SetShown("CompleteImage", true);
    PlaySuccessSound();
    Self().SetShown("SkipImage", false);
    Self().SetShown("voice_skip_button", false);
    SetQuizSlideClearServerTimeClear(stage_seq, step_seq);
    ClientOperationHistory::OperationAdd(ClientOperationHistory::kSlideReports, slide_detail_seq);
    // An accepted report settles this slide, while the step's own state is touched only when the
    // server says that the step is complete with it.
    if (reply.Object().Text("step_complete") == "1") {
      SetStepClearServerTimeClear(level_seq, stage_seq, step_seq);
    }
  };
  Post("/slide9/complete/info", ReportBody(), Guard(CompleteSlideCallBack));
}

void slide_template9_play::PlaySuccessSound() {
  if (IsQuizSoundOn()) Child("CompleteImage").Ensure<AudioSource>().PlayBuiltIn("Sound/success1");
}

}  // namespace velomar
