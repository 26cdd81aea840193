/*
 * Plays the press pulse of a button, with or without a click sound. One flag serves all buttons,
 * so a press during a running pulse gets neither pulse nor sound.
 */
#include "core/effects/button_effect.h"

#include "core/prefs/preferences.h"
#include "platform/audio/audio_source.h"
#include "platform/device/clock.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace {

constexpr double kPulseSeconds = 0.2;
constexpr double kGrowthPerSecond = 3;

// Up to 1.3 at half time and back to 1.
double PulseFactor(double seconds) {
  // At 0.05 s the factor is 1.15, at 0.1 s 1.3, and at 0.15 s 1.15 again.
  return 1 + kGrowthPerSecond * std::min(seconds, kPulseSeconds - seconds);
}

}  // namespace

void Button_Effect::ButtonEffect_Start(Element* button) {
  if (IsEffecStart || button == nullptr) return;
  ButtonMuteEffect_Start(button);
  auto& click = Scene::Get<AudioSource>("CFX_MagicPoof");
  click.SetMuted(CommonUtility::GetBUTTONOff() == "Y");
  if (!click.IsMuted()) click.Play();
}

void Button_Effect::ButtonMuteEffect_Start(Element* button) {
  if (!IsEffecStart && button != nullptr) Run(Pulse(button));
}

// The button may be destroyed between frames; the QPointer then turns null instead of dangling.
Routine Button_Effect::Pulse(QPointer<Element> mButton) {
  IsEffecStart = true;
  mButton->SetLocked(TapLock::Pulse, true);
  const double originalSize = mButton->Scale();
  // A button that its screen hides or destroys meanwhile ends the pulse and is not brought back.
  const auto is_there = [&] { return mButton && !mButton->IsDestroyed() && mButton->IsShown(); };
  for (double fEffectDelay = 0; fEffectDelay <= kPulseSeconds && is_there();
       fEffectDelay += Time::Delta()) {
    mButton->SetScale(originalSize * PulseFactor(fEffectDelay));
    co_await NextFrame();
  }
  // Frames seldom land exactly on the end of the pulse, so the scale is set back explicitly.
  if (is_there()) mButton->SetScale(originalSize);
  // Unlocks a hidden button too, so that it can be pressed when it is shown again.
  if (mButton) mButton->SetLocked(TapLock::Pulse, false);
  IsEffecStart = false;
}

}  // namespace velomar
