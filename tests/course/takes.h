// Takes of the course's phrases as learners might record them: said right or with one syllable
// slipped, in synthetic voices, over a clean line, a telephone band or a noisy room.
#pragma once

#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "server/course/content/synthesizer.h"
#include "server/speech/recognizer.h"
#include "server/speech/sound.h"

namespace velomar::server {

struct Line {
  enum Kind { kClean, kTelephone, kNoise };
  std::string name;
  Kind kind = kClean;
  double noise_db = 0;  // Signal to white noise, for kNoise.
  double low_hz = 300;  // The band, for kTelephone.
  double high_hz = 3400;
};

// As the app records it: at 16 kHz, with a pause before and after, then carried over the line.
Sound Recorded(const Sound& voice, const Line& line, unsigned seed);

// A phrase with one syllable changed: its vowel, or its first consonant for one of another kind.
// Only slips that a listener hears are made (개 for 게 is none), and none that gives another
// phrase of the course.
struct Slipped {
  std::string said;
  size_t letter = 0;  // Where the changed syllable stands in the phrase, in characters.
  bool vowel = false;
};
std::optional<Slipped> SlippedOf(const Phrase& phrase, const std::vector<Phrase>& others,
                                 std::mt19937& random);
// A slip into a letter that learners confuse with the right one most, such as ㅓ for ㅏ or ㄷ for
// ㄱ. ㅐ and ㅔ are one sound to anyone, so that slip is none.
std::optional<Slipped> CloseSlipOf(const Phrase& phrase, const std::vector<Phrase>& others,
                                   std::mt19937& random);

// As the app grades a take: letter by letter, spaces and punctuation skipped.
struct Graded {
  bool passed = false;
  std::vector<bool> red;  // One per character of the phrase.
};
Graded Grade(const std::string& phrase, const std::string& heard);

// A phrase in one voice, said right and, where they could be made, with a slip and with a close
// slip.
struct Voices {
  std::string phrase;
  Sound right;
  std::optional<Slipped> slip;
  Sound slipped;
  std::optional<Slipped> close_slip;
  Sound close_slipped;
};

// Each phrase in each voice, with slips or said right only. eSpeak speaks from this thread only.
std::vector<Voices> Speak(const std::vector<Phrase>& phrases, const std::vector<Speaker>& speakers,
                          unsigned seed, bool slips = true);

struct Tally {
  int takes = 0;
  int passed = 0;

  double Share() const { return 100.0 * passed / std::max(takes, 1); }
};

// How the recognisers, one to a thread, fare with the voices over a line.
struct Figures {
  int right = 0;
  int right_passed = 0;
  int slips = 0;
  int slips_caught = 0;        // Failed, with the slipped syllable in red.
  int slips_heard = 0;         // Heard as said.
  int vowel_slips = 0;         // Of the slips, those of a vowel rather than a consonant,
  int vowel_slips_caught = 0;  // and of those, the ones caught.
  int close_slips = 0;
  int close_slips_caught = 0;
  std::map<std::string, Tally> right_by_phrase;
  std::vector<double> seconds;  // Of each recognition.

  double Recall() const { return 100.0 * right_passed / std::max(right, 1); }
  double Caught() const { return 100.0 * slips_caught / std::max(slips, 1); }
  double CloseCaught() const { return 100.0 * close_slips_caught / std::max(close_slips, 1); }
  double MedianSeconds() const;
  Figures& operator+=(const Figures& other);
};
Figures Hear(const std::vector<Recognizer*>& recognizers, const std::vector<Voices>& voices,
             const Line& line);

}  // namespace velomar::server
