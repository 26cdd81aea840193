// PocketSphinx with its English model, listening for one row of syllables out of many, and then
// for the syllables of that row that were said otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "server/speech/phones.h"

struct ps_decoder_s;

namespace velomar::server {

// A syllable that may be said in place of an expected one, and how rarely it is over a line that
// carries the whole voice and over a telephone line or a noisy room, where 0 is never.
struct Alternative {
  Variants phones;
  double probability = 1;
  double poor_line_probability = 1;
};

struct Candidate {
  std::vector<Variants> syllables;
  double probability = 1;
  // For each syllable, the ones that may be said in its place; empty when no slip is listened for.
  std::vector<std::vector<Alternative>> slips;
};

struct Hearing {
  size_t candidate = 0;
  // For each syllable of a candidate with slips: 0 when it was said as expected, else 1 + the
  // index of the slip that was said.
  std::vector<size_t> syllables;
};

class Decoder {
 public:
  static constexpr int kRate = 16'000;

  // Throws std::runtime_error when the model cannot be loaded. The candidates must outlive the
  // decoder.
  explicit Decoder(const std::vector<Candidate>& candidates);

  // The likeliest candidate and how it was said, or nothing when none comes near. The answer
  // depends on the utterance alone.
  std::optional<Hearing> Decode(std::span<const int16_t> utterance);

 private:
  std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> sphinx_;
  const std::vector<Candidate>& candidates_;
};

}  // namespace velomar::server
