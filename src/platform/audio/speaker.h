// Where sound goes.
#pragma once

#include "platform/audio/audio_clip.h"

namespace velomar {

// The groups of the app's mixer: speech at normal and at slow speed, and own recordings.
enum class MixerGroup { Master, Speed10, Speed5, MyspeakVoice };

// One playback of a clip, shared between its source and the speaker.
struct Voice {
  Clip clip;
  MixerGroup group = MixerGroup::Master;
  float gain = 1;
  bool loops = false;
  bool paused = false;
  bool stopped = false;
  double seconds_played = 0;

  bool HasEnded() const { return stopped || (!loops && seconds_played >= clip->Seconds()); }
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  virtual void Play(std::shared_ptr<Voice> voice) { voices_.push_back(std::move(voice)); }
  // Called once a frame.
  virtual void Advance(double seconds) = 0;

 protected:
  // The voices that are neither paused nor over.
  std::vector<Voice*> Sounding();

 private:
  std::vector<std::shared_ptr<Voice>> voices_;
};

// Makes no sound, but playback takes its time all the same.
class SilentSpeaker : public Speaker {
 public:
  void Advance(double seconds) override;
};

// The system's default output, or silence while there is none.
std::shared_ptr<Speaker> MakeSystemSpeaker();

}  // namespace velomar
