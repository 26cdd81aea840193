/*
 * Holds the sounds as constant data and looks one up by name. Partials make up an instrument, an
 * instrument plays the steps of a voice, and the voices of a score all start together. Instruments
 * and voices only point to their partials and steps, so those have to be constants that outlive
 * them. The reference that ScoreNamed returns points into the table and stays valid while the
 * program runs.
 */
#include "scores.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace velomar::sounds {
namespace {

// Each partial is ratio, gain and seconds. On A5, at 880 Hz, the second one here sounds at 2112 Hz
// with a quarter of the strength and is gone after 35 ms. Ratios that are not whole numbers, like
// 2.4 and 4.1, do not blend into the pitch and give the knock its woody edge.
constexpr Partial kWoodPartials[] = {{1, 1, 0.08}, {2.4, 0.25, 0.035}, {4.1, 0.08, 0.02}};
// The highest partial is left out for high notes, as AddNote skips what lies above 8000 Hz: G5 at
// 784 Hz keeps it at about 7760 Hz, while A5 would need 8712 Hz.
constexpr Partial kMarimbaPartials[] = {
    {1, 1, 0.6}, {2, 0.12, 0.3}, {4, 0.28, 0.16}, {9.9, 0.05, 0.05}};
constexpr Partial kBellPartials[] = {
    {1, 1, 1.1}, {2, 0.22, 0.7}, {2.76, 0.08, 0.35}, {5.4, 0.04, 0.15}};
// At the 0.39 seconds a step of main_sound, the lowest partial rings for about eight steps, so the
// notes of a tune overlap.
constexpr Partial kZitherPartials[] = {{1, 1, 3.2},    {2, 0.42, 2.2}, {3, 0.2, 1.3},
                                       {4, 0.09, 0.8}, {5, 0.04, 0.5}, {6, 0.02, 0.3}};
constexpr Partial kHornPartials[] = {{1, 1, 1.5},    {2, 0.55, 1.3}, {3, 0.33, 1.0},
                                     {4, 0.16, 0.8}, {5, 0.07, 0.6}, {6, 0.03, 0.4}};
// Two waves slightly out of tune with each other swell and ebb slowly.
constexpr Partial kHumPartials[] = {{1, 1, 7}, {1.002, 0.4, 7}, {2, 0.25, 5}, {3, 0.06, 4}};

// The first number is the attack in seconds. It has to be above 0, because AddNote divides by it:
// at time 0 an attack of 0 would give 0 / 0 and spoil the samples.
constexpr Instrument kWood{0.002, kWoodPartials};
constexpr Instrument kMarimba{0.004, kMarimbaPartials};
constexpr Instrument kBell{0.003, kBellPartials};
constexpr Instrument kZither{0.008, kZitherPartials};
constexpr Instrument kHorn{0.025, kHornPartials};
// On C3, at about 131 Hz, the partials 1 and 1.002 lie 0.26 Hz apart, which makes one swell in
// just under four seconds.
constexpr Instrument kHum{0.5, kHumPartials};

// The music: sixteen bars in a slow three, on the five notes C, D, E, G and A.
constexpr std::string_view kTune =
    "E5 . . G5 E5 D5 | C5 . . . . . | A4 . C5 . D5 E5 | D5 . . . . . | "
    "E5 . . G5 A5 G5 | E5 . . . C5 . | D5 . . E5 D5 A4 | G4 . . . . . | "
    "A4 . . C5 E5 . | G5 . . . E5 . | A5 . G5 . E5 C5 | D5 . . . . . | "
    "C5 . . D5 E5 . | A4 . . . G4 A4 | C5 . . . . . | . . . . . .";
// Sixteen bars of six steps make 96, as in the tune and the bass. The longest voice sets the
// length of the loop, so a voice with fewer steps would run out before the seam. The blank at the
// end of each piece of the string matters as well: without it the bar line and the next note would
// join into "|C4", which is not a note.
constexpr std::string_view kAccompaniment =
    "C4 . G4 . E4 . | A3 . E4 . A4 . | A3 . E4 . G4 . | G3 . D4 . G4 A4 | "
    "C4 . G4 . E4 . | A3 . E4 . G4 . | D4 . A4 . . . | G3 . D4 . E4 D4 | "
    "A3 . E4 . . . | C4 . G4 . . . | A3 . E4 . A4 . | G3 . D4 . A4 G4 | "
    "A3 . E4 . G4 . | D4 . A3 . D4 . | C4 . E4 . G4 . | G3 . D4 . G4 .";
// Each bar holds one open fifth, whose lower note lies an octave below the first note of the same
// bar in the accompaniment. A new harmony therefore has to be written in both voices.
constexpr std::string_view kBass =
    "C3+G3 . . . . . | A2+E3 . . . . . | A2+E3 . . . . . | G2+D3 . . . . . | "
    "C3+G3 . . . . . | A2+E3 . . . . . | D3+A3 . . . . . | G2+D3 . . . . . | "
    "A2+E3 . . . . . | C3+G3 . . . . . | A2+E3 . . . . . | G2+D3 . . . . . | "
    "A2+E3 . . . . . | D3+A3 . . . . . | C3+G3 . . . . . | G2+D3 . . . . .";

// Everything keeps to the key of the music, so an effect never jars with it.
// clang-format off
const Score kScores[] = {
    {.name = "main_sound", .step_seconds = 0.39, .peak_decibels = -13, .echo = 0.6, .loops = true,
     .voices = {{kZither, 1, kTune}, {kZither, 0.4, kAccompaniment}, {kHum, 0.25, kBass}}},

    // Controls. The recording cues are short and dry, to stay out of the take.
    {.name = "click", .step_seconds = 0.05, .peak_decibels = -14,
     .voices = {{kWood, 1, "A5"}}},
    {.name = "record_start", .step_seconds = 0.06, .peak_decibels = -13,
     .voices = {{kWood, 1, "G5 C6"}}},
    {.name = "record_stop", .step_seconds = 0.06, .peak_decibels = -13,
     .voices = {{kWood, 1, "C6 G5"}}},

    // Right answers rise, and further as they add up.
    {.name = "right", .step_seconds = 0.08, .peak_decibels = -10, .echo = 0.2,
     .voices = {{kMarimba, 1, "G5 C6"}}},
    {.name = "success1", .step_seconds = 0.09, .peak_decibels = -9, .echo = 0.3,
     .voices = {{kMarimba, 1, "E5 G5 C6"}, {kBell, 0.4, ". . C6"}}},
    {.name = "success2", .step_seconds = 0.08, .peak_decibels = -8, .echo = 0.3,
     .voices = {{kMarimba, 1, "E5 G5 C6 E6"}, {kBell, 0.4, ". . . C6+E6"}}},
    {.name = "success3", .step_seconds = 0.07, .peak_decibels = -7, .echo = 0.4,
     .voices = {{kMarimba, 1, "C5 E5 G5 C6 E6 . G6"}, {kBell, 0.4, ". . . . . . C6+E6 . C7"}}},

    // Wrong answers fall gently and never scold: the last one turns upward again.
    {.name = "wrong", .step_seconds = 0.11, .peak_decibels = -12, .echo = 0.2,
     .voices = {{kMarimba, 1, "E4 D4"}}},
    {.name = "fail1", .step_seconds = 0.15, .peak_decibels = -11, .echo = 0.2,
     .voices = {{kMarimba, 1, "G4 E4"}}},
    {.name = "fail2", .step_seconds = 0.14, .peak_decibels = -11, .echo = 0.2,
     .voices = {{kMarimba, 1, "A4 G4 E4"}}},
    {.name = "fail3", .step_seconds = 0.14, .peak_decibels = -11, .echo = 0.3,
     .voices = {{kMarimba, 1, "A4 E4 D4 . G4"}}},

    // Rewards.
    {.name = "star", .step_seconds = 0.03, .peak_decibels = -15, .echo = 0.2,
     .voices = {{kWood, 0.6, "G5"}, {kMarimba, 1, "G6"}}},
    {.name = "coin", .step_seconds = 0.05, .peak_decibels = -11, .echo = 0.3,
     .voices = {{kBell, 1, "G6 E6 C7"}}},
    {.name = "cheer", .step_seconds = 0.11, .peak_decibels = -8, .echo = 0.4,
     .voices = {{kMarimba, 1, "G5 A5 G5 . C6 D6 E6"}, {kMarimba, 0.6, "C5 . E5 . G4 . C5"},
                {kBell, 0.3, ". . . . . . G6"}}},
    {.name = "fanfare", .step_seconds = 0.11, .peak_decibels = -6, .echo = 0.5,
     .voices = {{kHorn, 1, "G4 C5 E5 . D5 E5 G5 . . E5+G5+C6"},
                {kMarimba, 0.8, "C4 . . . G3 . D4 . . C4+G4"},
                {kBell, 0.3, ". . . . . . . . . C6 E6 G6 C7"}}},
    {.name = "clear", .step_seconds = 0.1, .peak_decibels = -6, .echo = 0.5,
     .voices = {{kMarimba, 1, "C5 D5 E5 G5 A5 . G5 A5 C6 . D6 . C6+E6"},
                {kHorn, 0.45, "C4+G4 . . . A3+E4 . . . G3+D4 . . . C4+E4+G4"},
                {kBell, 0.35, ". . . . . . . . . . . . G6 . A6 . C7"}}},
};
// clang-format on

}  // namespace

// Names have to match exactly, upper and lower case included. Of two scores with the same name
// only the first would ever be found.
const Score& ScoreNamed(std::string_view name) {
  const auto score = std::ranges::find(kScores, name, &Score::name);
  if (score == std::end(kScores)) throw std::invalid_argument("no score: " + std::string(name));
  return *score;
}

}  // namespace velomar::sounds
