// Records the microphone into a looping buffer for the object that carries it.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace velomar {

class AudioCapture : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  static bool HasMicrophone();

  // Starts a capture that keeps its last `buffer_seconds`, ending any other. False without a
  // working microphone.
  bool Begin(int buffer_seconds);
  // What was captured stays readable.
  void End();
  bool IsCapturing() const;

  // Where the next sample goes in the buffer.
  int Position() const;
  // The samples that the buffer holds, oldest first, also after it has wrapped round.
  AudioClip Captured() const;

 protected:
  void Update() override;
  void OnDestroy() override { End(); }

 private:
  std::vector<float> buffer_;
  size_t written_ = 0;
};

}  // namespace velomar
