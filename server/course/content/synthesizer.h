// Spoken Korean from eSpeak NG. The library is one per process: use it from one thread only.
#pragma once

#include <string>

namespace velomar::server {

struct Speaker {
  std::string variant;  // One of eSpeak's voice variants; empty for its plain voice.
  int words_per_minute = 0;
  int pitch = 50;  // From 0 to 99.
};

// The voice of the lessons, slow enough for a beginner.
inline const Speaker kTeacher = {.words_per_minute = 130};

// A mono WAV file of `korean`, with some silence at both ends. Throws std::runtime_error.
std::string SpeakToWav(const std::string& korean, const Speaker& speaker = kTeacher);

}  // namespace velomar::server
