// The local speech service: tells which of the course's phrases a recording holds, with any of its
// syllables that were said with another vowel or first consonant.
//
// It is approximate: an English model listens for the phrases spelt in the nearest English sounds.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/course/course.h"
#include "server/speech/decoder.h"
#include "server/speech/sound.h"

namespace velomar::server {

// Safe to call from any thread. The model is loaded when the first voice is heard.
class Recognizer {
 public:
  // The course must outlive the recogniser.
  explicit Recognizer(const Course& course) : course_(course) {}

  // The phrase's Hangul with the slipped syllables as they were said, or an empty text for silence,
  // noise and speech unlike any phrase. Throws std::runtime_error when the model cannot be loaded.
  std::string Recognize(const Sound& recording);

 private:
  void Load();
  std::string TextOf(const Hearing& hearing) const;

  const Course& course_;
  std::mutex mutex_;
  std::optional<Decoder> decoder_;
  std::vector<std::string> texts_;                     // Of the decoder's candidates.
  std::vector<std::vector<std::vector<Slip>>> slips_;  // Of each syllable of each candidate.
};

}  // namespace velomar::server
