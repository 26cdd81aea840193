#include "server/speech/sound.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <numeric>
#include <stdexcept>

namespace velomar::server {
namespace {

constexpr int kLowestRate = 8'000;
constexpr int kHighestRate = 192'000;

// Lets libsndfile read and write a string.
class MemoryFile {
 public:
  explicit MemoryFile(std::string_view bytes = {}) : bytes_(bytes) {}

  auto Open(int mode, SF_INFO& info) {
    static SF_VIRTUAL_IO access = {Length, Seek, Read, Write, Tell};
    return std::unique_ptr<SNDFILE, decltype(&sf_close)>(
        sf_open_virtual(&access, mode, &info, this), sf_close);
  }

  const std::string& bytes() const { return bytes_; }

 private:
  static MemoryFile& Self(void* file) { return *static_cast<MemoryFile*>(file); }
  static sf_count_t Length(void* file) { return std::ssize(Self(file).bytes_); }
  static sf_count_t Tell(void* file) { return Self(file).position_; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* file) {
    const sf_count_t origin = whence == SEEK_SET   ? 0
                              : whence == SEEK_CUR ? Tell(file)
                                                   : Length(file);
    return Self(file).position_ = origin + std::clamp(offset, -origin, Length(file) - origin);
  }

  static sf_count_t Read(void* target, sf_count_t count, void* file) {
    const auto copied = Self(file).bytes_.copy(static_cast<char*>(target), count, Tell(file));
    Self(file).position_ += static_cast<sf_count_t>(copied);
    return static_cast<sf_count_t>(copied);
  }

  static sf_count_t Write(const void* source, sf_count_t count, void* file) {
    Self(file).bytes_.replace(Tell(file), count, static_cast<const char*>(source), count);
    Self(file).position_ += count;
    return count;
  }

  std::string bytes_;
  sf_count_t position_ = 0;
};

double Sinc(double x) {
  return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

}  // namespace

std::string EncodeWav(const Sound& sound) {
  MemoryFile memory;
  SF_INFO info{.samplerate = sound.rate, .channels = 1, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
  auto file = memory.Open(SFM_WRITE, info);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  sf_write_short(file.get(), sound.samples.data(), std::ssize(sound.samples));
  file.reset();  // Closing completes the header.
  return memory.bytes();
}

std::optional<Sound> DecodeWav(std::string_view bytes) {
  if (!bytes.starts_with("RIFF")) return std::nullopt;
  MemoryFile memory(bytes);
  SF_INFO info{};
  const auto file = memory.Open(SFM_READ, info);
  if (!file || info.samplerate < kLowestRate || info.samplerate > kHighestRate) return std::nullopt;
  sf_command(file.get(), SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);

  Sound sound{info.samplerate};
  std::vector<int16_t> frame(info.channels);
  while (sf_readf_short(file.get(), frame.data(), 1) == 1) {
    const int sum = std::accumulate(frame.begin(), frame.end(), 0);
    sound.samples.push_back(static_cast<int16_t>(sum / info.channels));
  }
  return sound;
}

// Lanczos interpolation, widened when going down so that high tones do not fold back.
Sound Resampled(const Sound& sound, int rate) {
  if (sound.rate == rate) return sound;
  constexpr double kLobes = 6;
  const double stride = static_cast<double>(sound.rate) / rate;
  const double width = std::max(stride, 1.0);
  const auto length = std::ssize(sound.samples);

  Sound result{rate};
  for (double centre = 0; centre < static_cast<double>(length); centre += stride) {
    const auto first = std::max(0L, std::lround(centre - kLobes * width));
    const auto end = std::min(length, std::lround(centre + kLobes * width));
    double sum = 0;
    for (auto i = first; i < end; ++i) {
      const double distance = (static_cast<double>(i) - centre) / width;
      sum += sound.samples[i] * Sinc(distance) * Sinc(distance / kLobes);
    }
    result.samples.push_back(
        static_cast<int16_t>(std::clamp<double>(sum / width, INT16_MIN, INT16_MAX)));
  }
  return result;
}

}  // namespace velomar::server
