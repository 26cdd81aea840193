/*
 * Drives a take from Ready through Starting, Recording and Checking and back. The first press
 * leads, after kPressDelay, to Begin, which opens the capture and starts the timer in Recording;
 * the second press starts Checking, which saves the file and waits for the recognised text. Drop
 * and Finish return to Ready and report to the page, while Abandon returns without a report.
 * running_ holds the current step and speech_ the request, so that both can be stopped.
 */
#include "lesson/voice/voice_take.h"

#include <QFile>

#include "core/controller/controller.h"
#include "core/speech/speech_clients.h"
#include "platform/audio/audio_capture.h"
#include "platform/device/clock.h"

namespace velomar {
namespace {

constexpr MessageCode kRecordingTitle{"042"};
constexpr MessageCode kCouldNotHear{"E017"};
constexpr MessageCode kTimeUp{"E018"};
constexpr MessageCode kRecordingLabel{"044"};
constexpr MessageCode kChecking{"043"};

constexpr char kRecordButton[] = "btnRecordStart";
constexpr char kReadySprite[] = "Sound/rectangle_33";
constexpr char kRecordingSprite[] = "Sound/rectangle_34";
constexpr char kOverlay[] = "SlideVoicetestingView";
constexpr int kOk = 200;

QString TimerText(int second) {
  return kRecordingLabel.Text() + QString(": 00:%1").arg(second, 2, 10, QChar('0'));
}

}  // namespace

bool VoiceTake::HasFile() const { return !file_.isEmpty() && QFile::exists(file_); }

void VoiceTake::DeleteFile() const {
  if (!file_.isEmpty()) QFile::remove(file_);
}

void VoiceTake::Press(Element* button) {
  // Abandon returns the stage to Ready, so this same press goes on to start the next take below.
  if (stage_ == Stage::Checking && saved_ && rules_.ready_once_saved) Abandon();
  if (stage_ == Stage::Ready) {
    Pulse(button, Click::Silent);
    if (file_.isEmpty() || !AudioCapture::HasMicrophone()) {
      ShowMessage({kRecordingTitle, rules_.no_microphone}, true);
      return;
    }
    SetStage(Stage::Starting);
    running_ = page_.After(kPressDelay, [this] { Begin(); });
    return;
  }
  if (stage_ != Stage::Recording) return;
  Pulse(button, Click::Silent);
  running_.Stop();
  SetStage(Stage::Checking);
  ShowOverlay(true);
  running_ = page_.Run(Checking());
}

void VoiceTake::Begin() {
  // The old file goes first, so a take that fails to start leaves no earlier recording behind.
  DeleteFile();
  if (!page_.Self().Ensure<AudioCapture>().Begin(rules_.capture_seconds)) {
    SetStage(Stage::Ready);
    ShowMessage({kRecordingTitle, rules_.no_microphone}, true);
    return;
  }
  SetStage(Stage::Recording);
  running_ = page_.Run(Recording());
}

Routine VoiceTake::Recording() {
  for (int second = 0;; ++second) {
    for (Element* button : page_.Self().FindAll(kRecordButton)) {
      button->SetText("StatusText", TimerText(second));
    }
    // With last_second 10 the timer counts from 00:00 to 00:10, and the take is dropped as 00:10
    // appears, after ten waits.
    if (second == rules_.last_second) break;
    co_await Seconds(1);
  }
  Drop(kTimeUp, rules_.time_out_left_aligned);
}

Routine VoiceTake::Checking() {
  const int take = take_;
  co_await Seconds(rules_.tail_seconds);
  auto& capture = page_.Self().Ensure<AudioCapture>();
  capture.End();
  const auto clip = std::make_shared<const AudioClip>(capture.Captured());
  if (clip->samples.empty() || !SaveWav(file_, *clip)) {
    Drop(kCouldNotHear, true);
    co_return;
  }
  saved_ = true;
  if (rules_.ready_once_saved) ShowButtons(Stage::Ready);
  if (on_saved) on_saved();

  // No value means no reply yet; an empty string can also stand for a reply with a status other
  // than 200. It is shared with the callback, so that neither side depends on the other's
  // lifetime.
  auto answered = std::make_shared<std::optional<QString>>();
  const auto heard = [answered, take, this](const QString& text, int status) {
    if (take == take_) *answered = status == kOk ? text : QString();
  };
  speech_ = page_.Run(WitAISpeechTextAPI::Post(file_, {}, heard));
  // The answer is taken on the frame it comes; the polls only set how long it may take.
  const auto answered_or_due = [answered, due = Time::SinceStart() + rules_.Patience()] {
    // With 20 polls of 0.5 seconds the wait ends at the latest on the first frame at or after
    // 9.999999 seconds.
    return answered->has_value() || Time::SinceStart() >= due;
  };
  co_await Until(answered_or_due);
  speech_.Stop();
  Finish({.recognised = answered->value_or(QString()),
          .gave_up = !answered->has_value(),
          .clip = clip});
}

void VoiceTake::Drop(MessageCode message, bool left_aligned) {
  if (IsCapturing()) page_.Self().Ensure<AudioCapture>().End();
  ShowOverlay(false);
  SetStage(Stage::Ready);
  ShowMessage({kRecordingTitle, message}, left_aligned);
  DeleteFile();
  if (on_dropped) on_dropped();
}

void VoiceTake::Finish(const TakeResult& result) {
  ShowOverlay(false);
  // Ready is set before the callback, so that on_checked finds the take over and may start
  // another.
  SetStage(Stage::Ready);
  if (on_checked) on_checked(result);
}

void VoiceTake::Abandon() {
  running_.Stop();
  speech_.Stop();
  if (auto* capture = page_.Self().Get<AudioCapture>(); capture && IsCapturing()) capture->End();
  ShowOverlay(false);
  SetStage(Stage::Ready);
}

void VoiceTake::SetStage(Stage stage) {
  if (stage == Stage::Starting) ++take_;
  stage_ = stage;
  // Each stage change clears this, so it is true only between the save and the end of that check.
  saved_ = false;
  ShowButtons(stage);
}

// The stage is a parameter because Checking can ask for the Ready look while stage_ stays
// Checking. Starting keeps the sprite, hides the microphone and empties the text.
void VoiceTake::ShowButtons(Stage stage) {
  const bool recording = stage == Stage::Recording;
  for (Element* button : page_.Self().FindAll(kRecordButton)) {
    if (stage == Stage::Ready || recording) {
      button->SetSprite(recording ? kRecordingSprite : kReadySprite);
    } else if (stage == Stage::Checking) {
      button->ClearSprite();
    }
    button->SetShown("MicImage", stage == Stage::Ready);
    button->SetText("StatusText", stage == Stage::Checking ? kChecking.Text() : QString());
  }
}

void VoiceTake::ShowOverlay(bool shown) {
  // The overlay is found scene-wide, so it is parked only if this take opened it; a second hide
  // does nothing.
  if (!shown && !std::exchange(overlay_shown_, false)) return;
  Element* overlay = Scene::Find(kOverlay);
  if (overlay == nullptr) return;
  if (shown) {
    overlay_shown_ = true;
    overlay->OpenInFront();
  } else {
    overlay->Park();
  }
}

}  // namespace velomar
