/*
 * Reads the default input as 16-bit mono and hands it on as floats. Open starts the source, Read
 * drains what has arrived since the last call, and Close drops the source with any bytes left
 * over.
 */
#include "platform/audio/microphone.h"

#include <QAudioSource>
#include <QMediaDevices>

namespace velomar {
namespace {

class SystemMicrophone final : public Microphone {
 public:
  bool Open() override {
    format_.setSampleRate(kFrequency);
    format_.setChannelCount(1);
    format_.setSampleFormat(QAudioFormat::Int16);
    source_ = std::make_unique<QAudioSource>(QMediaDevices::defaultAudioInput(), format_);
    stream_ = source_->start();
    // Close clears stream_, so a source that reports an error makes Open return false.
    if (source_->error() != QAudio::NoError) Close();
    return stream_ != nullptr;
  }

  void Close() override {
    stream_ = nullptr;
    source_.reset();
    unread_.clear();
  }

  std::vector<float> Read(double /*seconds*/) override {
    if (stream_ == nullptr) return {};
    unread_ += stream_->readAll();
    const int sample_bytes = format_.bytesPerSample();
    std::vector<float> samples(unread_.size() / sample_bytes);
    for (size_t i = 0; i < samples.size(); ++i) {
      samples[i] = format_.normalizedSampleValue(unread_.constData() + i * sample_bytes);
    }
    // Half a sample waits for the next read: of 5 bytes, 4 give two samples and 1 stays.
    unread_.remove(0, qsizetype(samples.size()) * sample_bytes);
    return samples;
  }

 private:
  QAudioFormat format_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* stream_ = nullptr;  // Belongs to the source.
  QByteArray unread_;
};

}  // namespace

std::shared_ptr<Microphone> MakeSystemMicrophone() {
  if (QMediaDevices::defaultAudioInput().isNull()) return {};
  return std::make_shared<SystemMicrophone>();
}

}  // namespace velomar
