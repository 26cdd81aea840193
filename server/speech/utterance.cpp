/*
 * Cuts a recording down to its voice by loudness alone. It measures frames of 10 milliseconds,
 * derives a threshold from the recording's own quiet and loud frames, and rejects what is too
 * short or too even. The result points into the given Sound, which must outlive it.
 */
#include "server/speech/utterance.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace velomar::server {
namespace {

constexpr int kFramesPerSecond = 100;
constexpr long kShortestVoiceFrames = 12;
constexpr long kMarginFrames = 15;

// Levels are root mean squares of samples.
constexpr double kQuietestVoice = 100;
constexpr double kVoiceOverBackground = 2.5;
constexpr double kVoiceUnderPeak = 0.05;
constexpr double kBackgroundQuantile = 0.1;
constexpr double kNearPeak = 0.9;

std::vector<double> FrameLevels(std::span<const int16_t> samples, size_t frame) {
  std::vector<double> levels;
  for (; samples.size() >= frame; samples = samples.subspan(frame)) {
    double energy = 0;
    for (const double sample : samples.first(frame)) energy += sample * sample;
    levels.push_back(std::sqrt(energy / static_cast<double>(frame)));
  }
  return levels;
}

// Sorts a copy, because FindUtterance still needs the levels in order of time. Of 200 levels the
// 21st lowest is the background; if it is 60 and the peak 4000, the candidates are 100, 150 and
// 200, and 200 wins. The list must not be empty.
double VoiceThreshold(std::vector<double> levels) {
  std::ranges::sort(levels);
  const auto background =
      static_cast<size_t>(kBackgroundQuantile * static_cast<double>(levels.size()));
  return std::max(
      {kQuietestVoice, levels[background] * kVoiceOverBackground, levels.back() * kVoiceUnderPeak});
}

}  // namespace

std::span<const int16_t> FindUtterance(const Sound& sound) {
  const size_t frame = sound.rate / kFramesPerSecond;
  const std::vector<double> levels = FrameLevels(sound.samples, frame);
  if (levels.empty()) return {};

  const auto is_voice = [threshold = VoiceThreshold(levels)](double level) {
    return level > threshold;
  };
  const auto is_near_peak = [peak = std::ranges::max(levels)](double level) {
    return level > peak * kNearPeak;
  };
  const long voice_frames = std::ranges::count_if(levels, is_voice);
  // Speech rises and falls; a beep stays at its peak.
  const bool is_steady = 4 * std::ranges::count_if(levels, is_near_peak) > 3 * voice_frames;
  // Of 40 voiced frames, 31 near the peak make a steady sound (124 > 120); 30 do not.
  if (voice_frames < kShortestVoiceFrames || is_steady) return {};

  const long first = std::ranges::find_if(levels, is_voice) - levels.begin();
  // This is one past the last voiced frame: voice in frames 10 to 59 gives 10 and 60, which the
  // margins widen to 0 and 75.
  const long last = levels.rend() - std::find_if(levels.rbegin(), levels.rend(), is_voice);
  const long begin = std::max(first - kMarginFrames, 0L);
  const long end = std::min(last + kMarginFrames, std::ssize(levels));
  return std::span(sound.samples).subspan(begin * frame, (end - begin) * frame);
}

}  // namespace velomar::server
