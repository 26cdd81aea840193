#include "server/speech/recognizer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <random>
#include <thread>
#include <tuple>

#include "server/course/content/synthesizer.h"
#include "server/course/pronunciation.h"
#include "server/speech/phones.h"
#include "server/speech/take.h"
#include "tests/course/content.h"
#include "tests/course/takes.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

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

// A second of a tone as libsndfile writes it in this format.
std::string Tone(int format, int rate) {
  const std::string path = testing::TempDir() + "tone-" + std::to_string(format) + ".wav";
  SF_INFO info{.samplerate = rate, .channels = 1, .format = format};
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) throw std::runtime_error(sf_strerror(nullptr));
  std::vector<short> samples(rate);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.1));
  }
  sf_write_short(file, samples.data(), std::ssize(samples));
  sf_close(file);
  std::ifstream stream(path, std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(stream), {}};
  std::remove(path.c_str());
  return bytes;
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

// A learner reads the phrase as it is written, which the course's voice may say otherwise than its
// respelt sound: 편의점 with its ㅢ, not as 펴니점.
TEST_F(Speech, EveryPhrasePassesWhenTheCourseVoiceReadsItAsWritten) {
  for (const Phrase& phrase : course_.SpokenPhrases()) {
    const std::string heard = recognizer_.Recognize(Take(SpeakToWav(phrase.hangul)));
    EXPECT_TRUE(Grade(phrase.hangul, heard).passed) << phrase.hangul << " heard as " << heard;
  }
}

// Both searches run for a slip, so slipped takes are mixed in.
// Each pair of takes holds both decoders at once, a slipped take too, and each hears it alike.
TEST_F(Speech, TakesAreHeardSideBySideAndAlikeByEachDecoder) {
  Recognizer recognizer(course_, 2);
  std::mutex mutex;
  std::condition_variable arrived;
  int decoding = 0;
  int met = 0;
  recognizer.WhileDecoding([&] {
    std::unique_lock lock(mutex);
    ++decoding;
    arrived.notify_all();
    met += arrived.wait_for(lock, 60s, [&] { return decoding % 2 == 0; });
  });
  const Phrase phrase = course_.SpokenPhrases().front();
  const std::pair<Sound, std::string> takes[] = {{Take(ContentFile(phrase.voice)), phrase.hangul},
                                                 {Take(SpeakToWav("감소합니다.")), "감소합니다."}};
  for (const auto& [take, said] : takes) {
    std::string heard[2];
    {
      std::jthread first([&] { heard[0] = recognizer.Recognize(take); });
      std::jthread second([&] { heard[1] = recognizer.Recognize(take); });
    }
    EXPECT_EQ(heard[0], said);
    EXPECT_EQ(heard[1], said);
  }
  EXPECT_EQ(met, 4);
}

TEST_F(Speech, ATakeIsHeardAlikeWhateverCameBefore) {
  std::mt19937 random(5);
  const std::vector<Phrase> phrases = course_.SpokenPhrases();
  std::vector<Sound> takes;
  for (size_t i = 0; i < phrases.size(); i += 6) {
    takes.push_back(Take(ContentFile(phrases[i].voice)));
    const std::optional<Slipped> slip = SlippedOf(phrases[i], phrases, random);
    if (slip) takes.push_back(Take(SpeakToWav(slip->said, {"m2", 140, 45})));
  }
  std::vector<std::string> forwards;
  for (const Sound& take : takes) forwards.push_back(recognizer_.Recognize(take));
  for (size_t i = takes.size(); i-- > 0;) {
    EXPECT_EQ(recognizer_.Recognize(takes[i]), forwards[i]) << i;
  }
}

TEST_F(Speech, ASlipIsHeardWhereItWasSaid) {
  const std::pair<const char*, const char*> cases[] = {
      {"감사합니다.", "감소합니다."},
      {"물 좀 주세요.", "물 좀 주소요."},
      {"화장실이 어디예요?", "화장실이 어디요요?"},
  };
  for (const auto& [phrase, said] : cases) {
    EXPECT_EQ(recognizer_.Recognize(Take(SpeakToWav(said))), said) << phrase;
  }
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

// What changed sets a slip's price. A vowel that the final before it runs into is not alone, and an
// affricate that becomes a stop or ㅎ keeps its stop or its breath.
TEST(Phones, EachSlipSaysWhatChanged) {
  const std::tuple<const char*, size_t, char32_t, Slip::Kind> cases[] = {
      {"아이", 0, U'가', Slip::kAddedConsonant},   {"아이", 1, U'우', Slip::kVowel},
      {"가요", 0, U'아', Slip::kDroppedConsonant}, {"가요", 0, U'다', Slip::kConsonant},
      {"가요", 1, U'뇨', Slip::kAddedConsonant},   {"편의점", 1, U'릐', Slip::kConsonant},
      {"가요", 0, U'나', Slip::kConsonant},        {"가요", 0, U'사', Slip::kClearConsonant},
      {"아이", 0, U'사', Slip::kClearConsonant},   {"모자", 1, U'사', Slip::kConsonant},
      {"모자", 1, U'다', Slip::kConsonant},        {"모자", 1, U'마', Slip::kClearConsonant},
      {"모자", 0, U'노', Slip::kConsonant},        {"사과", 0, U'다', Slip::kClearConsonant},
      {"김치", 1, U'히', Slip::kConsonant},        {"사과", 0, U'하', Slip::kClearConsonant},
  };
  for (const auto& [hangul, syllable, said, kind] : cases) {
    const std::vector<std::vector<Slip>> slips = SlipsOf(hangul, PhonesOf(Pronounce(hangul)));
    const std::vector<Slip>& place = slips.at(syllable);
    const auto slip = std::ranges::find(place, said, &Slip::syllable);
    ASSERT_NE(slip, place.end()) << hangul << " " << syllable;
    EXPECT_EQ(slip->kind, kind) << hangul << " " << syllable;
  }
}

// A learner may read a phrase as it is written where the course respells it, or keep a stop that a
// hum after it would turn into a hum.
TEST(Phones, ASyllableMayBeSaidAsItIsWritten) {
  const std::tuple<const char*, const char*, size_t, const char*> cases[] = {
      {"펴니점", "편의점", 1, "N IY"},    {"펴니점", "편의점", 1, "N UW IY"},
      {"방물관", "박물관", 0, "P AA NG"}, {"방물관", "박물관", 0, "P AA K"},
      {"김치", "김치", 1, "CH HH IY"},
  };
  for (const auto& [sound, hangul, syllable, variant] : cases) {
    EXPECT_EQ(std::ranges::count(PhonesOf(sound, hangul).at(syllable), variant), 1)
        << hangul << " " << variant;
  }
}

// A slip that the model cannot tell from the right syllable would only fail right takes: one that
// lengthens the final before it, a hum left out after a hum, a tap between vowels that comes or
// goes, and a glide after ㅈ or ㅊ.
TEST(Phones, NoSlipIsOfferedThatSoundsLikeTheRightSyllable) {
  const std::tuple<const char*, size_t, char32_t, bool> cases[] = {
      {"비빔밥", 2, U'맙', false},       {"비빔밥", 2, U'답', true},
      {"박물관", 1, U'울', false},       {"박물관", 1, U'불', true},
      {"감사합니다", 3, U'미', false},   {"아이", 1, U'리', false},
      {"오랜만이에요", 1, U'앤', false}, {"편의점", 1, U'릐', true},
      {"가요", 1, U'료', false},         {"자요", 0, U'쟈', false},
      {"치즈", 0, U'챠', true},          {"사요", 0, U'샤', true},
  };
  for (const auto& [hangul, syllable, said, offered] : cases) {
    const std::vector<std::vector<Slip>> slips = SlipsOf(hangul, PhonesOf(Pronounce(hangul)));
    const std::vector<Slip>& place = slips.at(syllable);
    EXPECT_EQ(std::ranges::count(place, said, &Slip::syllable), offered ? 1 : 0)
        << hangul << " " << syllable;
  }
}

TEST(Wav, ABrokenFileIsRefusedOrReadAsFarAsItGoes) {
  const std::string wav = EncodeWav({Decoder::kRate, {1, -2, 3, -4}});
  EXPECT_EQ(DecodeWav(wav.substr(0, wav.size() - 2))->samples, (std::vector<int16_t>{1, -2, 3}));
  EXPECT_FALSE(DecodeWav(wav.substr(0, 20)));
  EXPECT_FALSE(DecodeWav("no sound"));
}

// What a few bytes of them unpack into is unbounded, so they are refused by their header alone.
TEST(Wav, OnlyIntegerPcmIsRead) {
  const std::pair<const char*, int> others[] = {
      {"GSM 6.10", SF_FORMAT_GSM610},   {"IMA ADPCM", SF_FORMAT_IMA_ADPCM},
      {"MS ADPCM", SF_FORMAT_MS_ADPCM}, {"mu-law", SF_FORMAT_ULAW},
      {"A-law", SF_FORMAT_ALAW},        {"G.721", SF_FORMAT_G721_32},
      {"float", SF_FORMAT_FLOAT}};
  for (const auto& [name, encoding] : others) {
    const std::string wav = Tone(SF_FORMAT_WAV | encoding, 8'000);
    EXPECT_FALSE(DecodeWav(wav)) << name;
    const std::string header = wav.substr(0, wav.find("data") + 8);
    EXPECT_THAT(WhyNotHeard(header).value_or(""), HasSubstr("not PCM")) << name;
  }
  const std::optional<Sound> plain = DecodeWav(Tone(SF_FORMAT_WAV | SF_FORMAT_PCM_16, 8'000));
  const std::optional<Sound> extensible =
      DecodeWav(Tone(SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 8'000));
  ASSERT_TRUE(plain && extensible);
  EXPECT_EQ(extensible->samples, plain->samples);
  EXPECT_EQ(plain->samples.size(), 8'000u);
}

TEST(Wav, ATakeIsHeardForUpToTwentySecondsOfTheSoundItHolds) {
  const auto silence = [](int rate, double seconds) {
    return EncodeWav({rate, std::vector<int16_t>(std::lround(rate * seconds))});
  };
  EXPECT_EQ(WhyNotHeard(silence(Decoder::kRate, 19.9)), std::nullopt);
  EXPECT_THAT(WhyNotHeard(silence(Decoder::kRate, 20.1)).value_or(""),
              HasSubstr("longer than 20 seconds"));
  EXPECT_THAT(WhyNotHeard(silence(8'000, 20.1)).value_or(""), HasSubstr("longer"));

  // A data chunk that says it is hours long holds a second.
  std::string lying = silence(Decoder::kRate, 1);
  lying.replace(lying.find("data") + 4, 4, "\xFF\xFF\xFF\x7F");
  EXPECT_EQ(WhyNotHeard(lying), std::nullopt);
  EXPECT_EQ(DecodeWav(lying)->samples.size(), static_cast<size_t>(Decoder::kRate));

  // A header that could be read two ways is no WAV file.
  const std::string wav = silence(Decoder::kRate, 0.1);
  const size_t format = wav.find("fmt ");
  const size_t data = wav.find("data");
  const std::string twice =
      wav.substr(0, data) + wav.substr(format, data - format) + wav.substr(data);
  const std::string data_first =
      wav.substr(0, format) + wav.substr(data) + wav.substr(format, data - format);
  for (const std::string& header : {twice, data_first}) {
    EXPECT_EQ(WhyNotHeard(header), "the body is not a WAV file");
    EXPECT_FALSE(DecodeWav(header));
  }
}

}  // namespace
}  // namespace velomar::server
