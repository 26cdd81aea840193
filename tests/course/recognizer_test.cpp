#include "server/speech/recognizer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <thread>

#include "server/course/content/synthesizer.h"
#include "server/course/pronunciation.h"
#include "tests/course/content.h"

namespace velomar::server {
namespace {

// As the app records it: at 16 kHz, with a pause before and after.
Sound Take(const Sound& voice) {
  Sound take = Resampled(voice, Decoder::kRate);
  take.samples.insert(take.samples.begin(), Decoder::kRate / 2, 0);
  take.samples.resize(take.samples.size() + Decoder::kRate / 2);
  return take;
}

Sound Take(const std::string& wav) { return Take(DecodeWav(wav).value()); }

Sound Noise(double seconds, double level) {
  std::mt19937 random;
  std::normal_distribution<> noise(0, level);
  Sound sound{Decoder::kRate, std::vector<int16_t>(std::lround(seconds * Decoder::kRate))};
  for (int16_t& sample : sound.samples) sample = static_cast<int16_t>(noise(random));
  return sound;
}

class Speech : public testing::Test {
 protected:
  const Course course_ = Course::Load();
  Recognizer recognizer_{course_};
};

TEST_F(Speech, EveryPhraseIsRecognisedInItsOwnVoiceFromManyThreads) {
  std::vector<std::jthread> callers;
  for (const Phrase& phrase : course_.SpokenPhrases()) {
    callers.emplace_back([this, phrase] {
      EXPECT_EQ(recognizer_.Recognize(Take(ContentFile(phrase.voice))), phrase.hangul);
    });
  }
}

// The recogniser was tuned on the plain voice, f2, f5 and m3. Keep these speakers out of any
// tuning.
TEST_F(Speech, NineInTenTakesOfStrangersAreRecognised) {
  const Speaker strangers[] = {{"m1", 120, 35}, {"m7", 175, 60}, {"f1", 150, 50}, {"f4", 110, 65}};
  int takes = 0;
  int right = 0;
  for (const Speaker& speaker : strangers) {
    for (const Phrase& phrase : course_.SpokenPhrases()) {
      ++takes;
      right += recognizer_.Recognize(Take(SpeakToWav(phrase.hangul, speaker))) == phrase.hangul;
    }
  }
  std::cout << right << " of " << takes << " takes were recognised\n";
  EXPECT_GE(right * 10, takes * 9);
}

TEST_F(Speech, AnotherPhraseDoesNotPassForOneThatIsAsked) {
  const std::pair<const char*, const char*> cases[] = {
      {"안녕히 계세요.", "안녕히 계세요."},
      {"잘 먹었습니다.", "잘 먹었습니다."},
      {"내일 아침에 도서관에서 숙제를 할 거예요.", ""},
  };
  for (const auto& [said, heard] : cases) {
    EXPECT_EQ(recognizer_.Recognize(Take(SpeakToWav(Pronounce(said)))), heard);
  }
}

TEST_F(Speech, WhatIsNoVoiceGivesNoText) {
  Sound whistle{Decoder::kRate};
  for (int i = 0; i < Decoder::kRate / 2; ++i) {
    whistle.samples.push_back(static_cast<int16_t>(9000 * std::sin(i * 0.4)));
  }
  const std::pair<const char*, Sound> cases[] = {
      {"nothing", {Decoder::kRate}},        {"silence", Take(Sound{Decoder::kRate})},
      {"steady noise", Noise(3, 4000)},     {"a burst of noise", Take(Noise(0.6, 6000))},
      {"a click", Take(Noise(0.02, 6000))}, {"a whistle", Take(whistle)},
  };
  for (const auto& [name, sound] : cases) EXPECT_EQ(recognizer_.Recognize(sound), "") << name;
}

TEST(Wav, ABrokenFileIsRefusedOrReadAsFarAsItGoes) {
  const std::string wav = EncodeWav({Decoder::kRate, {1, -2, 3, -4}});
  EXPECT_EQ(DecodeWav(wav.substr(0, wav.size() - 2))->samples, (std::vector<int16_t>{1, -2, 3}));
  EXPECT_FALSE(DecodeWav(wav.substr(0, 20)));
  EXPECT_FALSE(DecodeWav("no sound"));
}

}  // namespace
}  // namespace velomar::server
