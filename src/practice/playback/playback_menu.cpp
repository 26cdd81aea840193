/*
 * Runs the parts of a playback bar that do not depend on what is played: the look of the buttons,
 * the handlers bound to them and the flags behind them. A press on play sets IsVoicePlay and the
 * playing look, then hands over to the view's StartPlay(). Every stop goes through StopRun(),
 * which ends run_, silences the audio source, lets the view tidy up in EndPlay() and brings the
 * music back. Views await PlayVoice() inside run_, so stopping run_ also cuts off the voice.
 */
#include "practice/playback/playback_menu.h"

#include "core/media/main_sound.h"
#include "platform/ui/controls.h"

namespace velomar {
namespace {

constexpr Rgb kEnabledBar{8, 88, 202};
constexpr Rgb kDisabledBar{133, 133, 133};
constexpr Rgb kDisabledIcon{181, 181, 181};

constexpr char kSpeedNormal[] = "SpeedNormal";
constexpr char kSpeedSlow[] = "SpeedSlow";
constexpr const char* kSpeedToggles[] = {kSpeedNormal, kSpeedSlow};

constexpr char kPlayIcon[] = "Menu/fill1_4_on@3x";
constexpr char kStopIcon[] = "Menu/fill1_4_off@3x";
constexpr char kRepeatOnIcon[] = "Menu/fill1_5_on@3x";
constexpr char kRepeatOffIcon[] = "Menu/fill1_5_off@3x";
constexpr char kSoundOnIcon[] = "Menu/fill1_1_on@3x";
constexpr char kMutedIcon[] = "Menu/fill1_1_off@3x";

void SetIcon(Element& button, const char* sprite) { button["Icon"].SetSprite(sprite); }

void SetButtonLook(Element& button, bool enabled) {
  button.SetInteractable(enabled);
  button["Icon"].SetTint(enabled ? kWhite : kDisabledIcon);
}

}  // namespace

// Both toggles report each change, and the comparison makes the two reports agree. SpeedSlow on
// gives true == true, so Slow; SpeedNormal off gives false == false, also Slow. SpeedSlow off and
// SpeedNormal on both give Normal.
Speed SpeedChosenBy(const QString& toggle_name, bool on) {
  return (toggle_name == kSpeedSlow) == on ? Speed::Slow : Speed::Normal;
}

void PlaybackMenu::Awake() {
  for (const char* name : kSpeedToggles) {
    Toggle* toggle = Button(name).Get<Toggle>();
    if (!toggle) continue;
    connect(toggle, &Toggle::valueChanged, this,
            [this, name](bool on) { OnCheck_VoiceSpeed_Change(SpeedChosenBy(name, on)); });
  }
}

// A run pauses the music; a scene left during one must not take the music's silence along.
void PlaybackMenu::OnDestroy() {
  if (IsVoicePlay) MainSound::MainSound_Play();
}

// ---- Looks

void PlaybackMenu::SetVoiceButtonEnable() {
  MenuBar().SetTint(kEnabledBar);
  for (const char* name : {"btnRepeat", "btnBack", "btnPlay", "btnFoward", "btnSpeack"})
    SetButtonLook(Button(name), true);
  // Each two-state button is bound to the action that its state calls for.
  Element* repeat = &Button("btnRepeat");
  Element* play = &Button("btnPlay");
  Element* speak = &Button("btnSpeack");
  repeat->SetOnClick(this, [this, repeat] {
    // The flag is read at the press and not at binding, so the first press fits the state even if
    // that has changed in between.
    IsRepeatPlay ? OnClick_btnRepeatStop(repeat) : OnClick_btnRepeat(repeat);
  });
  play->SetOnClick(this,
                   [this, play] { IsVoicePlay ? OnClick_btnStop(play) : OnClick_btnPlay(play); });
  speak->SetOnClick(this, [this, speak] {
    // Muting has no flag of its own; the audio source is asked.
    mAudioObject().IsMuted() ? OnClick_btnSpeackStart(speak) : OnClick_btnSpeackStop(speak);
  });
  SetVoiceButtonEnable_MoveButton();
  for (const char* name : kSpeedToggles) Button(name).SetShown(true);
}

// Changes looks only: a run goes on, the flags keep their values and the handlers stay bound.
void PlaybackMenu::SetVoiceButtonDisable() {
  MenuBar().SetTint(kDisabledBar);
  for (const char* name : {"btnRepeat", "btnBack", "btnPlay", "btnFoward", "btnSpeack"})
    SetButtonLook(Button(name), false);
  for (const char* name : kSpeedToggles) Button(name).SetShown(false);
}

void PlaybackMenu::SetVoiceButtonEnable_MoveButton() {
  // With nowhere to go, both buttons keep their look and handlers, so stop can call this without
  // asking first.
  if (!CanMove()) return;
  SetButtonLook(Button("btnBack"), true);
  SetButtonLook(Button("btnFoward"), true);
  Button("btnBack").SetOnClick(this, [this] { OnClick_btnBack(); });
  Button("btnFoward").SetOnClick(this, [this] { OnClick_btnFoward(); });
}

void PlaybackMenu::SetVoiceButtonDisable_MoveButton() {
  SetButtonLook(Button("btnBack"), false);
  SetButtonLook(Button("btnFoward"), false);
}

void PlaybackMenu::VoiceSpeed_Change_Sync(Speed speed) {
  const bool slow = speed == Speed::Slow;
  if (Toggle* toggle = Button(kSpeedSlow).Get<Toggle>()) toggle->SetOn(slow);
  if (Toggle* toggle = Button(kSpeedNormal).Get<Toggle>()) toggle->SetOn(!slow);
}

// ---- The two-state buttons

void PlaybackMenu::OnClick_btnPlay(Element* button) {
  Pulse(button, Click::Silent);
  IsVoicePlay = true;
  SetVoiceButtonDisable_MoveButton();
  SetIcon(*button, kStopIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnStop(button); });
  // Comes last, because a run with nothing to play may call OnClick_btnStop() at once, and the
  // playing look must not be laid over that.
  StartPlay();
}

void PlaybackMenu::OnClick_btnStop(Element* button) {
  Pulse(button, Click::Silent);
  StopRun();
  SetVoiceButtonEnable_MoveButton();
  SetIcon(*button, kPlayIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnPlay(button); });
  OnClick_btnRepeatStop(&Button("btnRepeat"));
}

// Resets icons and repeat, but neither IsVoicePlay nor the handlers; SetVoiceButtonEnable() binds
// those afresh.
void PlaybackMenu::ShowStopped() {
  SetIcon(Button("btnPlay"), kPlayIcon);
  SetIcon(Button("btnRepeat"), kRepeatOffIcon);
  IsRepeatPlay = false;
}

void PlaybackMenu::StopRun() {
  // Cleared before EndPlay(), since the sentence view redraws its marks from this flag and would
  // otherwise leave the current row spinning.
  IsVoicePlay = false;
  // The routine ends before the sound does, so the silence cannot lead it on to the next voice.
  run_.Stop();
  mAudioObject().Stop();
  // A routine that is cut off never reaches the line in PlayVoice() that sets this, and the
  // sentence view refuses to go back while it is false.
  IsVoicePlayCompleted = true;
  EndPlay();
  MainSound::MainSound_Play();
}

void PlaybackMenu::OnClick_btnRepeat(Element* button) {
  Pulse(button, Click::Silent);
  IsRepeatPlay = true;
  SetIcon(*button, kRepeatOnIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnRepeatStop(button); });
  // Repeat pressed while idle also starts playing; during a run it only changes the flag, which
  // the run reads later.
  if (!IsVoicePlay) OnClick_btnPlay(&Button("btnPlay"));
}

void PlaybackMenu::OnClick_btnRepeatStop(Element* button) {
  Pulse(button, Click::Silent);
  IsRepeatPlay = false;
  SetIcon(*button, kRepeatOffIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnRepeat(button); });
}

void PlaybackMenu::OnClick_btnSpeackStop(Element* button) {
  Pulse(button, Click::Silent);
  mAudioObject().SetMuted(true);
  SetIcon(*button, kMutedIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnSpeackStart(button); });
}

void PlaybackMenu::OnClick_btnSpeackStart(Element* button) {
  Pulse(button, Click::Silent);
  mAudioObject().SetMuted(false);
  SetIcon(*button, kSoundOnIcon);
  button->SetOnClick(this, [this, button] { OnClick_btnSpeackStop(button); });
}

// ---- Playing

Routine PlaybackMenu::PlayVoice(QString voice_name, Speed speed) {
  mAudioObject().Stop();
  IsVoicePlayCompleted = false;
  // No button and no callback are passed: the line after the await does the work of a callback.
  co_await CommonUtility::AudioSourceDownload(voice_name, &mAudioObject(), nullptr, {}, speed);
  IsVoicePlayCompleted = true;
}

}  // namespace velomar
