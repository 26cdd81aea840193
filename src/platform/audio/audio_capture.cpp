/*
 * Keeps the latest microphone samples in a ring buffer, which Update fills each frame while this
 * object is the holder in kUse. There is one holder at a time: Begin ends the previous one before
 * it opens the microphone. written_ counts all samples since Begin, so it also tells whether the
 * buffer has wrapped.
 */
#include "platform/audio/audio_capture.h"

#include "platform/device/clock.h"
#include "platform/device/devices.h"
#include "platform/scene/run_wide.h"

namespace velomar {
namespace {

struct MicrophoneUse {
  QPointer<AudioCapture> holder;
};
constinit RunWide<MicrophoneUse> kUse;

}  // namespace

bool AudioCapture::HasMicrophone() { return CurrentDevices().microphone != nullptr; }

bool AudioCapture::Begin(int buffer_seconds) {
  if (kUse->holder) kUse->holder->End();
  buffer_.assign(size_t(std::max(buffer_seconds, 1)) * Microphone::kFrequency, 0);
  written_ = 0;
  if (!HasMicrophone() || !CurrentDevices().microphone->Open()) return false;
  kUse->holder = this;
  return true;
}

void AudioCapture::End() {
  if (!IsCapturing()) return;
  CurrentDevices().microphone->Close();
  kUse->holder = nullptr;
}

bool AudioCapture::IsCapturing() const { return kUse->holder == this; }

int AudioCapture::Position() const { return buffer_.empty() ? 0 : int(written_ % buffer_.size()); }

AudioClip AudioCapture::Captured() const {
  AudioClip clip{.frequency = Microphone::kFrequency, .samples = buffer_};
  if (written_ < buffer_.size()) {
    clip.samples.resize(written_);
  } else {
    // With room for 16000 samples and 20000 written, the oldest one stands at 4000; the rotation
    // brings it to the front.
    std::ranges::rotate(clip.samples, clip.samples.begin() + Position());
  }
  return clip;
}

void AudioCapture::Update() {
  if (!IsCapturing()) return;
  for (const float sample : CurrentDevices().microphone->Read(Time::Delta())) {
    buffer_[written_++ % buffer_.size()] = sample;
  }
}

}  // namespace velomar
