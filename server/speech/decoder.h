// PocketSphinx with its English model, listening for one row of syllables out of many.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "server/speech/phones.h"

struct ps_decoder_s;

namespace velomar::server {

struct Candidate {
  std::vector<Variants> syllables;
  double probability = 1;
};

class Decoder {
 public:
  static constexpr int kRate = 16'000;

  // Throws std::runtime_error when the model cannot be loaded.
  explicit Decoder(const std::vector<Candidate>& candidates);

  // The index of the likeliest candidate, or nothing when none comes near.
  std::optional<size_t> Decode(std::span<const int16_t> utterance);

 private:
  std::unique_ptr<ps_decoder_s, int (*)(ps_decoder_s*)> sphinx_;
};

}  // namespace velomar::server
