// How well the recogniser hears what learners say, on voices and lines that it was never tuned on.
//
// Tuning used eSpeak's plain voice and its variants f2, f5, m3, m2 and f3, a 300 to 3400 Hz
// telephone band and white noise at 15 dB. None of them may appear here.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <memory>
#include <thread>

#include "server/course/course.h"
#include "tests/course/content.h"
#include "tests/course/takes.h"

namespace velomar::server {
namespace {

const std::vector<Speaker> kStrangers = {
    {"m1", 120, 35}, {"m7", 175, 60}, {"f1", 150, 50}, {"f4", 110, 65}};
// More voices, whose right takes are heard on the clean line only, so that each phrase is said in
// twelve.
const std::vector<Speaker> kMoreStrangers = {
    {"m4", 125, 45},    {"m5", 160, 55},     {"m6", 140, 40},     {"m8", 115, 50},
    {"klatt", 130, 50}, {"klatt2", 150, 60}, {"klatt3", 120, 40}, {"klatt4", 140, 55}};
const Line kClean = {"clean"};
const Line kTelephone = {"telephone", Line::kTelephone, 0, 350, 3200};
const Line kNoise = {"noise at 20 dB", Line::kNoise, 20};

constexpr int kThreads = 4;

// What the recogniser reaches on these voices. The aim is higher: three slips caught in five.
constexpr double kRightTakesPass = 92;
// A slip that the model cannot tell from the right syllable is no longer listened for, a hum
// through the nose no longer stands out, and a syllable may be said as it is written, so right
// takes pass more often (96.8% where 92.2% did) and a few consonant slips fewer are caught (50 of
// 166 where 61 were).
constexpr double kSlipsCaught = 49;
// Slips into the letters that learners confuse most: the model hears many of these pairs as one.
constexpr double kCloseSlipsCaught = 15;
// Of the clean right takes of each phrase: none may fail a learner who says it right more than one
// time in five.
constexpr double kEachPhrasePasses = 80;
constexpr double kNoiseLoss = 5;
constexpr double kTelephoneLoss = 5;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Kibibytes of a line of /proc/self/status such as "VmHWM:".
long StatusKib(const std::string& key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stol(line.substr(key.size()));
  }
  return 0;
}

void Print(const Line& line, const Figures& figures) {
  std::cout << std::fixed << std::setprecision(1) << line.name << ": right takes pass "
            << figures.Recall() << "% (" << figures.right_passed << " of " << figures.right
            << "), slips caught " << figures.Caught() << "% (" << figures.slips_caught << " of "
            << figures.slips << ", " << figures.slips_heard << " heard as said; vowels "
            << figures.vowel_slips_caught << " of " << figures.vowel_slips << ", consonants "
            << figures.slips_caught - figures.vowel_slips_caught << " of "
            << figures.slips - figures.vowel_slips << "), close slips caught "
            << figures.CloseCaught() << "% (" << figures.close_slips_caught << " of "
            << figures.close_slips << ")\n";
}

// The phrases whose right takes pass least often, worst first.
void PrintWorst(const std::string& name, const Figures& figures) {
  std::vector<std::pair<std::string, Tally>> phrases(figures.right_by_phrase.begin(),
                                                     figures.right_by_phrase.end());
  std::ranges::stable_sort(phrases, {}, [](const auto& phrase) { return phrase.second.Share(); });
  std::cout << name << ": right takes pass least often in";
  for (size_t i = 0; i < std::min<size_t>(6, phrases.size()); ++i) {
    std::cout << (i > 0 ? "," : "") << " " << phrases[i].first << " (" << phrases[i].second.passed
              << " of " << phrases[i].second.takes << ")";
  }
  std::cout << "\n";
}

TEST(Slips, AreCaughtInStrangeVoicesWhileRightTakesPassOverEveryLine) {
  if (kSanitized) GTEST_SKIP() << "thousands of takes take too long under the sanitizers";
  const Course course = Course::Load();
  std::vector<std::unique_ptr<Recognizer>> owned;
  std::vector<Recognizer*> recognizers;
  for (int i = 0; i < kThreads; ++i) {
    recognizers.push_back(owned.emplace_back(std::make_unique<Recognizer>(course)).get());
  }
  const std::vector<Voices> voices = Speak(course.SpokenPhrases(), kStrangers, 11);

  const Figures clean = Hear(recognizers, voices, kClean);
  Print(kClean, clean);
  PrintWorst(kClean.name, clean);
  EXPECT_GE(clean.Recall(), kRightTakesPass);
  EXPECT_GE(clean.Caught(), kSlipsCaught);
  EXPECT_GE(clean.CloseCaught(), kCloseSlipsCaught);
  for (const auto& [line, loss] : {std::pair(kTelephone, kTelephoneLoss), {kNoise, kNoiseLoss}}) {
    const Figures figures = Hear(recognizers, voices, line);
    Print(line, figures);
    PrintWorst(line.name, figures);
    EXPECT_GE(figures.Recall(), clean.Recall() - loss) << line.name;
  }

  Figures twelve = clean;
  twelve += Hear(recognizers, Speak(course.SpokenPhrases(), kMoreStrangers, 13, false), kClean);
  PrintWorst("clean, in twelve voices", twelve);
  for (const auto& [phrase, tally] : twelve.right_by_phrase) {
    EXPECT_GE(tally.Share(), kEachPhrasePasses) << phrase;
  }
}

// The set to tune on, kept apart from the strangers above. It only prints its figures: run it with
// --gtest_also_run_disabled_tests.
TEST(Slips, DISABLED_TuningFigures) {
  const Course course = Course::Load();
  std::vector<std::unique_ptr<Recognizer>> owned;
  std::vector<Recognizer*> recognizers;
  for (int i = 0; i < kThreads; ++i) {
    recognizers.push_back(owned.emplace_back(std::make_unique<Recognizer>(course)).get());
  }
  const std::vector<Speaker> tuning = {{"", 130, 50},   {"f2", 150, 55}, {"f5", 115, 45},
                                       {"m3", 140, 40}, {"m2", 105, 30}, {"f3", 180, 70}};
  const std::vector<Voices> voices = Speak(course.SpokenPhrases(), tuning, 7);
  for (const Line& line : {Line{"clean"}, Line{"telephone", Line::kTelephone, 0, 300, 3400},
                           Line{"noise at 15 dB", Line::kNoise, 15}}) {
    Print(line, Hear(recognizers, voices, line));
  }
}

// One take at a time, so that the threads of the other test do not slow each other down. Each test
// runs in a process of its own, so the peak is the course's and the recogniser's. The times are
// printed, not judged: a busy machine makes them longer.
TEST(Slips, EveryTakeIsHeardAndTheMemoryStaysSmall) {
  const Course course = Course::Load();
  Recognizer recognizer(course);
  std::vector<double> seconds;
  for (const Phrase& phrase : course.SpokenPhrases()) {
    const Sound take = Recorded(DecodeWav(ContentFile(phrase.voice)).value(), kClean, 0);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(recognizer.Recognize(take).empty()) << phrase.hangul;
    seconds.push_back(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (kSanitized && seconds.size() == 5) break;
  }
  std::ranges::sort(seconds);
  const double median = seconds[seconds.size() / 2];
  const double peak_mib = static_cast<double>(StatusKib("VmHWM:")) / 1024;
  std::cout << std::fixed << std::setprecision(2) << "median take heard in " << median
            << " s, the slowest in " << seconds.back() << " s; peak memory " << peak_mib
            << " MiB\n";
  if (!kSanitized) {
    EXPECT_LT(peak_mib, 100);
  }
}

// On as many threads as the server answers requests on, a few thousand takes in all: what each
// thread frees must not pile up.
TEST(Slips, ResidentMemoryStaysFlatOverThousandsOfTakesOnManyThreads) {
  if (kSanitized) GTEST_SKIP() << "thousands of takes take too long under the sanitizers";
  constexpr int kThreadsOfTheServer = 16;
  constexpr size_t kWarmTakes = 4 * kThreadsOfTheServer;
  constexpr size_t kTakes = 2000;
  constexpr long kMostGrowthKib = 4 << 10;
  const Course course = Course::Load();
  Recognizer recognizer(course);
  std::vector<Sound> takes;
  for (const Phrase& phrase : course.SpokenPhrases()) {
    takes.push_back(Recorded(DecodeWav(ContentFile(phrase.voice)).value(), kClean, 0));
  }
  std::atomic<size_t> next = 0;
  const auto hear_up_to = [&](size_t end) {
    std::vector<std::jthread> threads;
    for (int i = 0; i < kThreadsOfTheServer; ++i) {
      threads.emplace_back([&] {
        for (size_t take; (take = next++) < end;) recognizer.Recognize(takes[take % takes.size()]);
      });
    }
  };
  // Every decoder is made and every thread has heard a few takes.
  hear_up_to(kWarmTakes);
  const long warm = StatusKib("VmRSS:");
  hear_up_to(kWarmTakes + kTakes);
  const long after = StatusKib("VmRSS:");
  std::cout << std::fixed << std::setprecision(1) << "resident memory on " << kThreadsOfTheServer
            << " threads: " << static_cast<double>(warm) / 1024 << " MiB after " << kWarmTakes
            << " takes, " << static_cast<double>(after) / 1024 << " MiB after " << kTakes
            << " more\n";
  EXPECT_LT(after - warm, kMostGrowthKib);
}

}  // namespace
}  // namespace velomar::server
