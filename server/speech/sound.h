// Mono sound and the WAV files that carry it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velomar::server {

struct Sound {
  int rate = 0;
  std::vector<int16_t> samples;
};

// What the chunks of a WAV file say of its sound, read without decoding any of it. A size that
// runs past the end of the bytes counts only the bytes that are there.
struct WavHeader {
  static constexpr int kPcm = 1;
  int encoding = 0;  // The format tag, or the one that an extensible format names.
  int channels = 0;
  int rate = 0;
  int bits = 0;
  int64_t frames = 0;  // Whole frames in the data chunk.

  double Seconds() const { return rate > 0 ? static_cast<double>(frames) / rate : 0; }
};

// Nothing when the bytes are no RIFF WAVE file with one format chunk and one data chunk after it.
std::optional<WavHeader> ReadWavHeader(std::string_view bytes);

// Whether DecodeWav reads such a sound: integer PCM, in few channels, at a rate a voice is
// recorded at. Other encodings are refused because a few bytes of them can unpack into hours.
bool IsReadable(const WavHeader& header);

std::string EncodeWav(const Sound& sound);

// Mixes the channels down. Nothing when the bytes are no WAV file whose header IsReadable.
std::optional<Sound> DecodeWav(std::string_view bytes);

Sound Resampled(const Sound& sound, int rate);

}  // namespace velomar::server
