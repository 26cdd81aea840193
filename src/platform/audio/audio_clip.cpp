/*
 * Turns sound files into mono float clips, changes their tempo or rate, and writes them out as
 * WAV. LoadClipFile and LoadBuiltInClip both go through Decode, which lets libsndfile read from
 * memory; built-in sounds that decode are kept in kBuiltInClips. Resampled reads between samples
 * with SampleAt, and EncodeWav converts each sample with ToPcm16.
 */
#include "platform/audio/audio_clip.h"

#include <SoundTouch.h>
#include <sndfile.h>

#include <QBuffer>
#include <QDataStream>
#include <QHash>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/scene/run_wide.h"
#include "platform/storage/files.h"

namespace velomar {
namespace {

constexpr sf_count_t kBlockFrames = 4096;

struct BuiltInClips {
  QHash<QString, Clip> by_name;
};
constinit RunWide<BuiltInClips> kBuiltInClips;

QBuffer& BufferOf(void* user_data) { return *static_cast<QBuffer*>(user_data); }

SF_VIRTUAL_IO BufferReader() {
  return {.get_filelen = [](void* buffer) -> sf_count_t { return BufferOf(buffer).size(); },
          .seek = [](sf_count_t offset, int whence, void* user_data) -> sf_count_t {
            QBuffer& buffer = BufferOf(user_data);
            const qint64 base = whence == SEEK_CUR   ? buffer.pos()
                                : whence == SEEK_END ? buffer.size()
                                                     : 0;
            buffer.seek(std::clamp<qint64>(base + offset, 0, buffer.size()));
            return buffer.pos();
          },
          .read = [](void* into, sf_count_t count, void* buffer) -> sf_count_t {
            return BufferOf(buffer).read(static_cast<char*>(into), count);
          },
          .tell = [](void* buffer) -> sf_count_t { return BufferOf(buffer).pos(); }};
}

Clip Decode(const QString& name, QByteArray bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  SF_VIRTUAL_IO reader = BufferReader();
  SF_INFO info{};
  // Declared after the buffer and the reader, so that the file is closed before what it reads from
  // goes away.
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> file(
      sf_open_virtual(&reader, SFM_READ, &info, &buffer), sf_close);
  if (!file) return {};

  AudioClip clip{.name = name, .frequency = info.samplerate};
  std::vector<float> block(kBlockFrames * info.channels);
  while (const sf_count_t frames = sf_readf_float(file.get(), block.data(), kBlockFrames)) {
    for (sf_count_t frame = 0; frame < frames; ++frame) {
      const auto first = block.begin() + frame * info.channels;
      // The channels are averaged into one: a stereo frame of 0.5 and 0.1 becomes 0.3.
      clip.samples.push_back(std::reduce(first, first + info.channels) / float(info.channels));
    }
  }
  // A clip that Decode does return therefore has at least one sample.
  if (clip.samples.empty()) return {};
  clip.samples.shrink_to_fit();
  return std::make_shared<AudioClip>(std::move(clip));
}

}  // namespace

Clip LoadClipFile(const QString& path) {
  return Decode(path, Files::Read(path).value_or(QByteArray()));
}

Clip LoadBuiltInClip(const QString& name) {
  Clip& clip = kBuiltInClips->by_name[name];
  // A name that fails stays null in the table and is tried again at the next call.
  if (!clip) clip = Decode(name, Files::ReadBuiltIn("sounds/" + name + ".wav"));
  return clip;
}

Clip Stretched(const AudioClip& clip, double tempo) {
  soundtouch::SoundTouch stretcher;
  stretcher.setChannels(1);
  stretcher.setSampleRate(clip.frequency);
  stretcher.setTempo(tempo);
  // Short windows suit speech; the defaults are made for music.
  stretcher.setSetting(SETTING_SEQUENCE_MS, 40);
  stretcher.setSetting(SETTING_SEEKWINDOW_MS, 15);
  stretcher.setSetting(SETTING_OVERLAP_MS, 8);
  stretcher.putSamples(clip.samples.data(), clip.samples.size());
  // Pushes out what the stretcher still holds back; without it the end of the sound would be
  // missing.
  stretcher.flush();

  AudioClip slow{clip.name, clip.frequency, std::vector<float>(stretcher.numSamples())};
  stretcher.receiveSamples(slow.samples.data(), slow.samples.size());
  return std::make_shared<AudioClip>(std::move(slow));
}

std::vector<float> Resampled(const AudioClip& clip, int frequency) {
  const double step = double(clip.frequency) / frequency;
  // From 8000 to 16000 the step is 0.5: 100 samples become 200, and sample 3 is read at position
  // 1.5.
  std::vector<float> samples(size_t(double(clip.samples.size()) / step));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = clip.SampleAt(double(i) * step);
  return samples;
}

float AudioClip::SampleAt(double position) const {
  const auto index = size_t(position);
  if (index >= samples.size()) return 0;
  // The last sample has no successor and is blended with itself.
  const float next = samples[std::min(index + 1, samples.size() - 1)];
  return std::lerp(samples[index], next, float(position - double(index)));
}

QByteArray EncodeWav(const AudioClip& clip) {
  constexpr quint16 kPcm = 1;
  constexpr quint16 kChannels = 1;
  constexpr quint16 kSampleBytes = 2;
  constexpr quint32 kFormatChunkBytes = 16;
  // What follows the length field, up to the samples: 4 for WAVE, 8 + 16 for the format chunk and
  // 8 for the head of the data chunk. For 1000 samples data_bytes is 2000, the length 2036 and the
  // whole file 2044 bytes.
  constexpr quint32 kHeaderBytesAfterLength = 36;
  const quint32 data_bytes = clip.samples.size() * kSampleBytes;

  QByteArray wav;
  QDataStream out(&wav, QIODevice::WriteOnly);
  out.setByteOrder(QDataStream::LittleEndian);
  out.writeRawData("RIFF", 4);
  out << kHeaderBytesAfterLength + data_bytes;
  out.writeRawData("WAVEfmt ", 8);
  // The stream writes each value at the width of its type, so changing a quint16 or quint32 here
  // would shift the header.
  out << kFormatChunkBytes << kPcm << kChannels << quint32(clip.frequency)
      << quint32(clip.frequency * kSampleBytes) << kSampleBytes << quint16(kSampleBytes * 8);
  out.writeRawData("data", 4);
  out << data_bytes;
  for (const float sample : clip.samples) out << ToPcm16(sample);
  return wav;
}

qint16 ToPcm16(float sample) {
  // NaN passes through clamp, and converting it to an integer is undefined, so it becomes silence.
  // 1 becomes 32767 and -1 becomes -32767.
  return std::isnan(sample) ? qint16{0} : qint16(std::clamp(sample, -1.0F, 1.0F) * INT16_MAX);
}

bool SaveWav(const QString& path, const AudioClip& clip) {
  return Files::Write(path, EncodeWav(clip));
}

}  // namespace velomar
