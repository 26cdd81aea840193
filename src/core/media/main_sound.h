// The background music: one player for the whole run, on the object "MainSound".
#pragma once

#include "platform/audio/audio_source.h"
#include "platform/scene/routine.h"

namespace velomar {

class MainSound : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Both act on the run's one player. The music stays silent while the learner has it turned off.
  static void MainSound_Play();
  static void MainSound_Pause();

 protected:
  void Awake() override;

 private:
  Routine LoadMusic();

  AudioSource* soundClip = nullptr;
  bool is_loaded_ = false;
};

}  // namespace velomar
