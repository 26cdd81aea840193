// Plays one clip at a time for the object that carries it.
#pragma once

#include "platform/audio/speaker.h"
#include "platform/scene/component.h"

namespace velomar {

class AudioSource : public Component {
  Q_OBJECT
  QML_ELEMENT
  // The built-in sound that the source plays until it is given another clip.
  Q_PROPERTY(QString sound MEMBER sound_)

 public:
  void SetClip(Clip clip);
  // Takes effect at the next Play.
  void SetGroup(MixerGroup group) { group_ = group; }
  void SetLoop(bool loops) { loops_ = loops; }
  void SetVolume(float volume);
  void SetMuted(bool muted);
  bool IsMuted() const { return muted_; }

  // Goes on after a pause; otherwise starts from the beginning.
  void Play();
  void PlayBuiltIn(const QString& name);
  void Pause();
  void Stop();
  bool IsPlaying() const { return voice_ && !voice_->paused && !voice_->HasEnded(); }

 protected:
  void OnDestroy() override { Stop(); }

 private:
  float Gain() const { return muted_ ? 0 : volume_; }

  QString sound_;
  Clip clip_;
  MixerGroup group_ = MixerGroup::Master;
  float volume_ = 1;
  bool muted_ = false;
  bool loops_ = false;
  std::shared_ptr<Voice> voice_;
};

}  // namespace velomar
