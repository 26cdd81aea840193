// One take of the learner's voice on a voice page: the record button, the capture, the own
// recording file and the speech check. The voice-practice and the speaking slides differ only by
// their TakeRules.
#pragma once

#include "core/text/language_text.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace velomar {

struct TakeRules {
  // Room in the capture buffer: a take ends before it could wrap round.
  int capture_seconds = 0;
  // The timer's last second on show; the take is dropped when it has passed.
  int last_second = 0;
  MessageCode no_microphone;
  bool time_out_left_aligned = false;
  // The capture runs on this long after the stop press, for the last syllable.
  double tail_seconds = 0;
  double poll_seconds = 0;
  // Polls without a reply after which the check gives up.
  int polls = 0;
  // The record button is ready again as soon as the take is saved, while the check runs on; a new
  // take then ends that check.
  bool ready_once_saved = false;

  // A hair under the polls' time, as a wait of that many seconds is: frames do not add up exactly.
  constexpr double Patience() const { return polls * poll_seconds - 1e-6; }
};

struct TakeResult {
  // Empty when nothing was recognised.
  QString recognised;
  // No reply came in time.
  bool gave_up = false;
  Clip clip;
};

class VoiceTake {
 public:
  enum class Stage { Ready, Starting, Recording, Checking };

  VoiceTake(Component& page, const TakeRules& rules) : page_(page), rules_(rules) {}
  ~VoiceTake() {
    running_.Stop();
    speech_.Stop();
  }

  // Where takes are saved; they are not made without one.
  void SetFile(const QString& path) { file_ = path; }
  const QString& File() const { return file_; }
  bool HasFile() const;
  void DeleteFile() const;

  Stage stage() const { return stage_; }
  // From the press that starts a take until its check is over.
  bool IsUnderWay() const { return stage_ != Stage::Ready; }
  bool IsCapturing() const { return stage_ == Stage::Starting || stage_ == Stage::Recording; }

  // A press in Ready starts a take, one in Recording stops it; other presses are not taken.
  void Press(Element* button);
  // Ends the take where it stands and hides the checking overlay; nothing is reported.
  void Abandon();

  // The take was dropped without a check: the page forgets its replay.
  std::function<void()> on_dropped;
  // The take is saved and on its way to the check.
  std::function<void()> on_saved;
  // The check is over. The record button is ready again.
  std::function<void(const TakeResult&)> on_checked;

 private:
  void Begin();
  Routine Recording();
  Routine Checking();
  void Drop(MessageCode message, bool left_aligned);
  void Finish(const TakeResult& result);
  void SetStage(Stage stage);
  // How the record buttons look in a stage.
  void ShowButtons(Stage stage);
  void ShowOverlay(bool shown);

  Component& page_;
  TakeRules rules_;
  QString file_;
  Stage stage_ = Stage::Ready;
  // Each take has its own number, so that nothing of an earlier take reaches a later one.
  int take_ = 0;
  RunningRoutine running_;
  RunningRoutine speech_;
  bool overlay_shown_ = false;
  // The take of this check is in its file.
  bool saved_ = false;
};

}  // namespace velomar
