// A small additive synthesiser, which turns a written score into samples.
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace velomar::sounds {

inline constexpr int kSampleRate = 22050;

// One of the sine waves that a note is made of. It starts loud and dies away.
struct Partial {
  double ratio;  // Its frequency, as a multiple of the note's.
  double gain;
  double seconds;  // Until it is inaudible.
};

struct Instrument {
  double attack_seconds;
  std::span<const Partial> partials;
};

// What one instrument plays. The steps are equally long and parted by blanks: a note ("F#5"), a
// chord ("C5+E5") or "." for nothing new. Notes ring out by themselves. "|" only guides the eye.
struct Voice {
  Instrument instrument;
  double gain;
  std::string_view steps;
};

struct Score {
  std::string_view name;
  double step_seconds;
  double peak_decibels;  // The level of the loudest sample, below full scale.
  double echo = 0;       // How much of a room is heard, from 0 to 1.
  bool loops = false;
  std::vector<Voice> voices;
};

// Mono samples between -1 and 1. Throws std::invalid_argument for a step it cannot read.
std::vector<double> Render(const Score& score);

}  // namespace velomar::sounds
