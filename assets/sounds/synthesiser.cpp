/*
 * Adds decaying sine waves into one growing buffer and then works on the buffer as a whole. Each
 * voice starts again at sample 0, and its steps only move the position at which AddNote mixes in
 * the next note. The echo comes before the end is wrapped or cut, so that its tail is treated like
 * that of a note. The level is set last, because the stages before it can change the peak; until
 * then only the proportions of the samples count.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <string>

namespace velomar::sounds {
namespace {

using Samples = std::vector<double>;
using std::numbers::pi;

// This is 60 decibels below the reference: the start of a note, the first echo or the peak of the
// mix.
constexpr double kInaudible = 0.001;
// Higher partials would sound sharp, and beyond half the sample rate out of tune.
constexpr double kHighestHertz = 8000;
constexpr double kFadeOutSeconds = 0.02;

size_t SamplesIn(double seconds) { return static_cast<size_t>(std::lround(seconds * kSampleRate)); }

// Rises from 0 to 1 without a corner, which would be heard as a click.
double Ease(double progress) { return progress >= 1 ? 1 : (1 - std::cos(pi * progress)) / 2; }

std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> words;
  std::istringstream stream{std::string(text)};
  for (std::string word; std::getline(stream, word, separator);) {
    if (!word.empty() && word != "|") words.push_back(word);
  }
  return words;
}

// The place of a letter in kOctave is its distance from C in semitones, with blanks for the black
// keys. C5 is 0 - 9 semitones from the A of its octave and one octave up, so 440 * 2^(1 - 9/12),
// about 523 Hz. A note without an octave, like "A", leaves nothing for std::stoi, which throws
// std::invalid_argument.
double HertzOf(const std::string& note) {
  constexpr std::string_view kOctave = "C D EF G A B";
  constexpr double kA4Hertz = 440;
  const size_t letter = kOctave.find(note.front());
  if (letter == std::string_view::npos) throw std::invalid_argument("not a note: " + note);
  const bool sharp = note[1] == '#';
  const int octave = std::stoi(note.substr(sharp ? 2 : 1));
  const double semitones_above_a = static_cast<double>(letter + sharp) - kOctave.find('A');
  return kA4Hertz * std::exp2(octave - 4 + semitones_above_a / 12);
}

void AddNote(Samples& mix, size_t start, const Voice& voice, double hertz) {
  for (const Partial& partial : voice.instrument.partials) {
    if (hertz * partial.ratio > kHighestHertz) continue;
    const size_t length = SamplesIn(partial.seconds);
    // An earlier note may ring longer than this one, so the buffer must never shrink here.
    mix.resize(std::max(mix.size(), start + length));
    for (size_t i = 0; i < length; ++i) {
      const double time = static_cast<double>(i) / kSampleRate;
      // Subtracting kInaudible brings the decay to exactly 0 at partial.seconds, so the wave does
      // not break off with a click.
      const double decay = std::pow(kInaudible, time / partial.seconds) - kInaudible;
      const double envelope = Ease(time / voice.instrument.attack_seconds) * decay;
      mix[start + i] +=
          voice.gain * partial.gain * envelope * std::sin(2 * pi * hertz * partial.ratio * time);
    }
  }
}

// Each wall sends the sound back again and again, a little quieter and duller every time.
void AddEcho(Samples& mix, double amount) {
  constexpr double kWallSeconds[] = {0.0311, 0.0379, 0.0437, 0.0533, 0.0619, 0.0743};
  constexpr double kEchoSeconds = 0.9;
  constexpr double kDulling = 0.35;

  mix.resize(mix.size() + SamplesIn(kEchoSeconds));
  // Every wall reflects this copy. Reading from mix would feed it the echoes of the walls before
  // it. The copy is made after the resize, so that both have the same length.
  const Samples dry = mix;
  for (const double wall_seconds : kWallSeconds) {
    // A longer way loses more on each trip, so that all walls fade out together after
    // kEchoSeconds: about 0.79 is left for 0.0311 seconds and 0.57 for 0.0743.
    const double feedback = std::pow(kInaudible, wall_seconds / kEchoSeconds);
    Samples under_way(SamplesIn(wall_seconds));
    double reflection = 0;
    for (size_t i = 0; i < mix.size(); ++i) {
      // The slot still holds what was sent off one full round ago. It has to be read before the
      // new sample replaces it.
      double& arriving = under_way[i % under_way.size()];
      reflection = std::lerp(arriving, reflection, kDulling);
      arriving = dry[i] + feedback * reflection;
      mix[i] += amount * reflection / std::size(kWallSeconds);
    }
  }
}

// What still rings at the end of a loop is heard over its beginning, so the seam cannot be found.
void WrapAround(Samples& mix, size_t length) {
  // A tail longer than the loop goes round several times. The samples added to all lie before
  // length, so none that is still to be read changes.
  for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
  mix.resize(length);
}

// The projection only guides the comparison, and max returns the sample with its sign, hence the
// outer abs. The mix must not be empty.
double PeakOf(const Samples& mix) {
  return std::abs(std::ranges::max(mix, {}, [](double sample) { return std::abs(sample); }));
}

void EndWhenInaudible(Samples& mix) {
  // The loop stops at the loudest sample at the latest. In a silent mix the floor is 0, nothing
  // lies below it, and no sample is removed.
  const double floor = kInaudible * PeakOf(mix);
  while (std::abs(mix.back()) < floor) mix.pop_back();
  const size_t fade = std::min(SamplesIn(kFadeOutSeconds), mix.size());
  for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= Ease(static_cast<double>(i) / fade);
}

void SetPeak(Samples& mix, double decibels) {
  const double gain = std::pow(10, decibels / 20) / PeakOf(mix);
  for (double& sample : mix) sample *= gain;
}

}  // namespace

std::vector<double> Render(const Score& score) {
  Samples mix;
  size_t written_length = 0;
  for (const Voice& voice : score.voices) {
    size_t position = 0;
    for (const std::string& step : Split(voice.steps, ' ')) {
      for (const std::string& note : Split(step, '+')) {
        if (note != ".") AddNote(mix, position, voice, HertzOf(note));
      }
      // Each step is rounded to whole samples in the same way for every voice, so the voices
      // cannot drift apart.
      position += SamplesIn(score.step_seconds);
    }
    written_length = std::max(written_length, position);
  }

  if (score.echo > 0) AddEcho(mix, score.echo);
  if (score.loops) {
    WrapAround(mix, written_length);
  } else {
    EndWhenInaudible(mix);
  }
  SetPeak(mix, score.peak_decibels);
  return mix;
}

}  // namespace velomar::sounds
