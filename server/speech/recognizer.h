// The local speech service: tells which of the course's phrases a recording holds, with any of its
// syllables that were said with another vowel or first consonant.
//
// It is approximate: an English model listens for the phrases spelt in the nearest English sounds.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "server/course/course.h"
#include "server/speech/decoder.h"
#include "server/speech/sound.h"

namespace velomar::server {

// Safe to call from any thread. Takes are heard side by side, each by a decoder of its own; a
// decoder is made when a take finds none free, up to a limit, and hears any take alike.
class Recognizer {
 public:
  // Each decoder holds the whole model, about 18 MiB, which the model's library cannot share. With
  // two, the server stays under 100 MiB while sixteen of the longest takes arrive at once; with
  // three it came to 99.
  static constexpr size_t kMostDecoders = 2;
  static size_t DecodersAtOnce() {
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMostDecoders);
  }

  // The course must outlive the recogniser.
  explicit Recognizer(const Course& course, size_t decoders = DecodersAtOnce())
      : course_(course), most_decoders_(decoders) {}

  // The phrase's Hangul with the slipped syllables as they were said, or an empty text for silence,
  // noise and speech unlike any phrase. Throws std::runtime_error when the model cannot be loaded.
  std::string Recognize(const Sound& recording);

  // For tests: runs in each take that holds a decoder, before it decodes. Set before any take.
  void WhileDecoding(std::function<void()> hook) { while_decoding_ = std::move(hook); }

 private:
  // A decoder lent to one take, given back to the free ones when the take is done with it.
  struct GiveBack {
    Recognizer* recognizer;
    void operator()(Decoder* decoder) const;
  };
  using Lease = std::unique_ptr<Decoder, GiveBack>;

  void Load();
  Lease Borrow();
  std::string TextOf(const Hearing& hearing) const;

  const Course& course_;
  const size_t most_decoders_;
  std::function<void()> while_decoding_;
  std::once_flag loaded_;
  std::vector<Candidate> candidates_;
  std::vector<std::string> texts_;                     // Of the candidates.
  std::vector<std::vector<std::vector<Slip>>> slips_;  // Of each syllable of each candidate.

  std::mutex mutex_;
  std::condition_variable given_back_;
  std::vector<std::unique_ptr<Decoder>> free_;
  size_t made_ = 0;
};

}  // namespace velomar::server
