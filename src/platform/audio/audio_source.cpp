/*
 * Plays a clip by handing the speaker a Voice and keeping a share of it. Gain, pause and stop are
 * written into that shared Voice, where the speaker finds them on its next pass.
 */
#include "platform/audio/audio_source.h"

#include <QDebug>

#include "platform/device/devices.h"

namespace velomar {
namespace {

constexpr double kSlowTempo = 0.65;

}  // namespace

void AudioSource::SetClip(Clip clip) {
  Stop();
  sound_.clear();
  clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
  volume_ = volume;
  if (voice_) voice_->gain = Gain();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  if (voice_) voice_->gain = Gain();
}

void AudioSource::Play() {
  if (voice_ && voice_->paused) {
    voice_->paused = false;
    return;
  }
  Stop();
  // A built-in name wins over clip_, which is why SetClip clears it.
  if (!sound_.isEmpty()) {
    clip_ = LoadBuiltInClip(sound_);
    if (!clip_) qWarning() << "There is no sound named" << sound_;
  }
  if (!clip_ || IsDestroyed()) return;
  // In the Speed5 group a clip of 6.5 seconds is stretched at tempo 0.65 to about 10.
  voice_ = std::make_shared<Voice>(
      Voice{.clip = group_ == MixerGroup::Speed5 ? Stretched(*clip_, kSlowTempo) : clip_,
            .group = group_,
            .gain = Gain(),
            .loops = loops_});
  CurrentDevices().speaker->Play(voice_);
}

void AudioSource::PlayBuiltIn(const QString& name) {
  Stop();
  sound_ = name;
  Play();
}

void AudioSource::Pause() {
  if (IsPlaying()) voice_->paused = true;
}

void AudioSource::Stop() {
  if (const auto voice = std::exchange(voice_, nullptr)) voice->stopped = true;
}

}  // namespace velomar
