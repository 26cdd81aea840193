// The bar of playback buttons that both listening views share: play and stop, repeat, mute, back
// and forward, and the pair of speed toggles. Each view says what playing means for it.
#pragma once

#include "core/controller/controller.h"
#include "core/media/media.h"

namespace velomar {

// One of the two speed toggles, "SpeedNormal" or "SpeedSlow", has just become `on`.
Speed SpeedChosenBy(const QString& toggle_name, bool on);

class PlaybackMenu : public Controller {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  // Each press of a two-state button binds it to the opposite action.
  void OnClick_btnPlay(Element* button);
  void OnClick_btnStop(Element* button);
  void OnClick_btnRepeat(Element* button);
  void OnClick_btnRepeatStop(Element* button);
  void OnClick_btnSpeackStop(Element* button);
  void OnClick_btnSpeackStart(Element* button);
  virtual void OnClick_btnBack() = 0;
  virtual void OnClick_btnFoward() = 0;

  // The whole bar on, with every button bound afresh, or greyed.
  void SetVoiceButtonEnable();
  void SetVoiceButtonDisable();
  // Only back and forward.
  void SetVoiceButtonEnable_MoveButton();
  void SetVoiceButtonDisable_MoveButton();

  // Sets the speed toggles to `speed`. A toggle that changes calls back, and settles at once.
  void VoiceSpeed_Change_Sync(Speed speed);
  // Ends a run as stop does, whatever the look of the play button.
  void StopRun();
  // Stopped, with repeat off.
  void ShowStopped();

  bool IsVoicePlay = false;
  bool IsRepeatPlay = false;
  bool IsVoicePlayCompleted = true;

 protected:
  void Awake() override;
  void OnDestroy() override;

  // The bar that holds the buttons.
  virtual Element& MenuBar() const = 0;
  // Whether back and forward have somewhere to go; a view without a single pick has none.
  virtual bool CanMove() const { return true; }
  // Starts what play means; the play look is already on.
  virtual void StartPlay() = 0;
  // What stop undoes besides the common part.
  virtual void EndPlay() = 0;
  // The learner picked a speed on this bar.
  virtual void OnCheck_VoiceSpeed_Change(Speed speed) = 0;

  // Plays one voice to its end. Stopping the run that awaits it cuts it off, even mid-download.
  Routine PlayVoice(QString voice_name, Speed speed);
  AudioSource& mAudioObject() const { return Self().Ensure<AudioSource>(); }
  Element& Button(const QString& name) const { return MenuBar()[name]; }

  RunningRoutine run_;
};

}  // namespace velomar
