/*
 * Speaks a text through eSpeak NG into one buffer of samples and returns it as a WAV file. The
 * first call starts the library and registers Collect, which then appends the sound to the buffer
 * block by block. Voice, speed and pitch are state of the library, so each call sets them anew.
 */
#include "server/course/content/synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "server/speech/sound.h"

namespace velomar::server {
namespace {

// Sound devices swallow the first moments of a clip while they wake up.
constexpr double kLeadSeconds = 0.15;
constexpr double kTailSeconds = 0.2;
constexpr int kPeak = 26'000;

// The user data is the pointer given to espeak_Synth, here the sample buffer of the current call.
int Collect(short* samples, int count, espeak_EVENT* events) {
  auto& collected = *static_cast<std::vector<int16_t>*>(events->user_data);
  // The library passes null samples to mark the end. Returning 0 tells it to go on.
  if (samples) collected.insert(collected.end(), samples, samples + count);
  return 0;
}

// Returns the sample rate.
int StartSynthesizer() {
  const int rate =
      espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) throw std::runtime_error("eSpeak NG cannot start");
  espeak_SetSynthCallback(Collect);
  return rate;
}

void Normalize(std::vector<int16_t>& samples) {
  // Starts at 1, so a silent clip does not divide by zero.
  int peak = 1;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  // Computed as int, where even 32,768 times the peak fits. With a loudest sample of 13,000, all
  // are doubled.
  for (int16_t& sample : samples) sample = static_cast<int16_t>(sample * kPeak / peak);
}

}  // namespace

std::string SpeakToWav(const std::string& korean, const Speaker& speaker) {
  // Runs once per process; if it throws, the next call tries again.
  static const int rate = StartSynthesizer();
  const std::string voice = speaker.variant.empty() ? "ko" : "ko+" + speaker.variant;
  if (espeak_SetVoiceByName(voice.c_str()) != EE_OK) {
    throw std::runtime_error("eSpeak NG has no voice " + voice);
  }
  espeak_SetParameter(espeakRATE, speaker.words_per_minute, 0);
  espeak_SetParameter(espeakPITCH, speaker.pitch, 0);

  // The sound lands behind these zeros: at 22,050 samples a second, about 3,307 of them.
  Sound sound{rate, std::vector<int16_t>(static_cast<size_t>(kLeadSeconds * rate))};
  // Without the end pause the last syllable is cut short.
  if (espeak_Synth(korean.c_str(), korean.size() + 1, 0, POS_CHARACTER, 0,
                   espeakCHARS_UTF8 | espeakENDPAUSE, nullptr, &sound.samples) != EE_OK) {
    throw std::runtime_error("eSpeak NG cannot say " + korean);
  }
  while (!sound.samples.empty() && sound.samples.back() == 0) sound.samples.pop_back();
  // The zeros at the end were cut first, so the tail has the same length whatever pause the
  // library added.
  sound.samples.resize(sound.samples.size() + static_cast<size_t>(kTailSeconds * rate));
  Normalize(sound.samples);
  return EncodeWav(sound);
}

}  // namespace velomar::server
