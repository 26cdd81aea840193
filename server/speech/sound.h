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

std::string EncodeWav(const Sound& sound);

// Mixes the channels down. Nothing when the bytes are no sound file.
std::optional<Sound> DecodeWav(std::string_view bytes);

Sound Resampled(const Sound& sound, int rate);

}  // namespace velomar::server
