// Test sounds, and a way to tell their pitch.
#pragma once

#include <cmath>
#include <numbers>

#include "platform/audio/audio_clip.h"

namespace velomar {

inline AudioClip Tone(double hertz, double seconds, int frequency = 16000) {
  AudioClip clip{.frequency = frequency,
                 .samples = std::vector<float>(size_t(seconds * frequency))};
  for (size_t i = 0; i < clip.samples.size(); ++i) {
    clip.samples[i] = float(std::sin(2 * std::numbers::pi * hertz * double(i) / frequency) / 2);
  }
  return clip;
}

// By the median length of a wave, so that silence and gaps do not count; 0 for no tone.
inline double PitchOf(const AudioClip& clip) {
  constexpr float kLoud = 0.1F;
  std::vector<int> waves;
  bool below = false;
  for (int length = 0; const float sample : clip.samples) {
    ++length;
    if (sample < -kLoud) below = true;
    if (sample > kLoud && std::exchange(below, false)) waves.push_back(std::exchange(length, 0));
  }
  std::ranges::sort(waves);
  return waves.empty() ? 0 : double(clip.frequency) / waves[waves.size() / 2];
}

}  // namespace velomar
