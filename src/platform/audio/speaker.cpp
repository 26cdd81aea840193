/*
 * Mixes the voices that are sounding and writes them to the default output once a frame. Advance
 * asks Sounding for them, which also forgets the ended ones, then fills just the free room in the
 * sink. Each voice's position moves on as its samples are mixed.
 */
#include "platform/audio/speaker.h"

#include <QAudioSink>
#include <QMediaDevices>
#include <cmath>

namespace velomar {
namespace {

constexpr int kOutputFrequency = 44100;
// Long enough to bridge a scene change, short enough for a click to feel immediate.
constexpr qint64 kBufferMicroseconds = 120'000;

class SystemSpeaker final : public SilentSpeaker {
 public:
  void Advance(double seconds) override {
    const std::vector<Voice*> voices = Sounding();
    // The device is opened for the first sound; from then on silence is written too.
    if (voices.empty() && !sink_) return;
    if (!sink_) Open();
    if (stream_ == nullptr || sink_->state() == QAudio::StoppedState) {
      // With no working output the voices still move on, so that they come to an end.
      return SilentSpeaker::Advance(seconds);
    }
    Write(Mix(voices, sink_->bytesFree() / sizeof(qint16)));
  }

 private:
  void Open() {
    QAudioFormat format;
    format.setSampleRate(kOutputFrequency);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    sink_ = std::make_unique<QAudioSink>(QMediaDevices::defaultAudioOutput(), format);
    sink_->setBufferSize(format.bytesForDuration(kBufferMicroseconds));
    stream_ = sink_->start();
  }

  static std::vector<float> Mix(const std::vector<Voice*>& voices, size_t count) {
    std::vector<float> mix(count);
    for (Voice* voice : voices) {
      const AudioClip& clip = *voice->clip;
      for (float& sample : mix) {
        // Subtracting the length, instead of setting 0, keeps the fraction by which the loop
        // overran.
        if (voice->loops && voice->seconds_played >= clip.Seconds()) {
          voice->seconds_played -= clip.Seconds();
        }
        // At 0.5 seconds a 16000 Hz clip is read at position 8000. The sum may exceed 1; ToPcm16
        // clamps it in Write.
        sample += voice->gain * clip.SampleAt(voice->seconds_played * clip.frequency);
        voice->seconds_played += 1.0 / kOutputFrequency;
      }
    }
    return mix;
  }

  void Write(const std::vector<float>& mix) {
    if (mix.empty()) return;
    std::vector<qint16> pcm(mix.size());
    std::ranges::transform(mix, pcm.begin(), ToPcm16);
    stream_->write(reinterpret_cast<const char*>(pcm.data()), qint64(pcm.size() * sizeof(qint16)));
  }

  std::unique_ptr<QAudioSink> sink_;
  QIODevice* stream_ = nullptr;  // Belongs to the sink.
};

}  // namespace

std::vector<Voice*> Speaker::Sounding() {
  // The pointers returned below belong to voices_ and hold only until an ended voice is erased
  // here.
  std::erase_if(voices_, [](const auto& voice) { return voice->HasEnded(); });
  std::vector<Voice*> sounding;
  for (const auto& voice : voices_) {
    if (!voice->paused) sounding.push_back(voice.get());
  }
  return sounding;
}

void SilentSpeaker::Advance(double seconds) {
  for (Voice* voice : Sounding()) voice->seconds_played += seconds;
}

std::shared_ptr<Speaker> MakeSystemSpeaker() {
  if (QMediaDevices::defaultAudioOutput().isNull()) return std::make_shared<SilentSpeaker>();
  return std::make_shared<SystemSpeaker>();
}

}  // namespace velomar
