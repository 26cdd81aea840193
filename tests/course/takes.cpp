/*
 * Makes spoken takes of the course's phrases, right and with slips, and measures how a recogniser
 * hears them. Speak synthesises the voices and picks the slips; Hear sends each voice through
 * Recorded, which adds pauses and the faults of a line, then through a recogniser and Grade, and
 * adds up the results. Random choices come from seeds alone, so a run can be repeated. Hear works
 * on one thread per recogniser, and the threads share only the voices, the line and a counter.
 */
#include "tests/course/takes.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>
#include <thread>

#include "server/course/hangul.h"
#include "server/course/pronunciation.h"

namespace velomar::server {
namespace {

constexpr int kRate = 16'000;
constexpr int kTelephoneRate = 8'000;
// Grade passes over these characters on both sides. Other marks, such as an exclamation mark, are
// compared like syllables.
constexpr std::u32string_view kUnspoken = U" \u3000/?.,'\u201d";

// A second-order Butterworth section, run over the samples in place.
void Filter(std::vector<double>& samples, int rate, double hz, bool high) {
  // The corner as an angle per sample: 350 Hz at a rate of 8000 gives about 0.275. It must stay
  // below half the rate.
  const double w = 2 * std::numbers::pi * hz / rate;
  const double alpha = std::sin(w) / std::sqrt(2.0);
  const double cosine = std::cos(w);
  const double a0 = 1 + alpha;
  // Dividing by a0 here spares a division per sample. The weights of the newest and the oldest
  // input are equal, so b0 serves for both.
  const double b1 = (high ? -(1 + cosine) : 1 - cosine) / a0;
  const double b0 = (high ? (1 + cosine) / 2 : (1 - cosine) / 2) / a0;
  const double a1 = -2 * cosine / a0;
  const double a2 = (1 - alpha) / a0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (double& sample : samples) {
    const double y = b0 * sample + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
    // The older values move up before the newer ones are replaced, and x1 keeps the input before
    // the sample is overwritten with the output.
    x2 = x1;
    x1 = sample;
    y2 = y1;
    y1 = y;
    sample = y;
  }
}

// The 8-bit logarithmic coding of a telephone line, there and back.
double Companded(double sample) {
  constexpr double kMu = 255;
  const double x = std::clamp(sample / 32768, -1.0, 1.0);
  const double coded = std::copysign(std::log1p(kMu * std::abs(x)) / std::log1p(kMu), x);
  // 127 steps on each side of zero, spaced by the logarithm, so the error grows with the level:
  // 100 comes back as about 98, and 20000 as about 20221.
  const double level = std::round(coded * 127) / 127;
  return std::copysign(std::expm1(std::abs(level) * std::log1p(kMu)) / kMu, level) * 32768;
}

Sound OverTelephone(const Sound& take, const Line& line) {
  // At this rate nothing above 4000 Hz can be held, so both corners of the line must lie below
  // that.
  const Sound narrow = Resampled(take, kTelephoneRate);
  std::vector<double> samples(narrow.samples.begin(), narrow.samples.end());
  // The second pass doubles the steepness of both edges. The filters come before the coding, so
  // that its rounding acts on what the line lets through.
  for (int pass = 0; pass < 2; ++pass) {
    Filter(samples, kTelephoneRate, line.low_hz, true);
    Filter(samples, kTelephoneRate, line.high_hz, false);
  }
  Sound result{kTelephoneRate};
  for (const double sample : samples) {
    // A full-scale sample decodes to 32768, one more than int16_t holds, hence the clamp.
    result.samples.push_back(
        static_cast<int16_t>(std::clamp(Companded(sample), -32768.0, 32767.0)));
  }
  return Resampled(result, kRate);
}

// The mean power of the stretches that carry the voice.
double SpeechPower(const std::vector<int16_t>& samples) {
  // Ten milliseconds, or 160 samples. A shorter rest at the end is not measured.
  constexpr size_t kFrame = kRate / 100;
  std::vector<double> powers;
  for (size_t start = 0; start + kFrame <= samples.size(); start += kFrame) {
    double sum = 0;
    for (size_t i = start; i < start + kFrame; ++i) sum += double(samples[i]) * samples[i];
    powers.push_back(sum / kFrame);
  }
  const double loudest = powers.empty() ? 0 : std::ranges::max(powers);
  double sum = 0;
  int count = 0;
  for (const double power : powers) {
    // Only frames within 20 dB of the loudest count, or the pauses that Recorded adds would pull
    // the mean down. Powers of 1,000,000, 200,000 and 5,000 give 600,000, as the last is below the
    // limit of 10,000. In pure silence no frame counts and the result is 0.
    if (power > loudest / 100) sum += power, ++count;
  }
  return count == 0 ? 0 : sum / count;
}

Sound InNoise(Sound take, double noise_db, unsigned seed) {
  std::mt19937 random(seed);
  // The deviation is the root of the noise power: speech at 1,000,000 with noise 20 dB below it
  // gives a power of 10,000 and so a deviation of 100.
  std::normal_distribution<> noise(
      0, std::sqrt(SpeechPower(take.samples) / std::pow(10, noise_db / 10)));
  for (int16_t& sample : take.samples) {
    sample = static_cast<int16_t>(std::clamp(sample + noise(random), -32768.0, 32767.0));
  }
  return take;
}

bool IsUnspoken(char32_t character) { return kUnspoken.find(character) != kUnspoken.npos; }

// Consonants that differ only in breath or tension are one kind.
int KindOf(char32_t initial) {
  constexpr std::u32string_view kKinds[] = {U"ㄱㅋㄲ", U"ㄷㅌㄸ", U"ㅂㅍㅃ", U"ㅈㅊㅉ", U"ㅅㅆ"};
  for (size_t i = 0; i < std::size(kKinds); ++i) {
    if (IsOneOf(initial, kKinds[i])) return static_cast<int>(i);
  }
  // An initial outside the groups is a kind of its own. Its code point is far above the group
  // numbers 0 to 4, so the two cannot clash.
  return static_cast<int>(initial);
}

// Where the phrase's syllables stand, in characters.
std::vector<size_t> SyllablesOf(const Phrase& phrase) {
  const std::u32string letters = FromUtf8(phrase.hangul);
  std::vector<size_t> syllables;
  for (size_t i = 0; i < letters.size(); ++i) {
    // Spaces and marks do not decompose but still count as places: 물 좀 주세요. gives 0, 2, 4, 5 and
    // 6. Grade numbers its red marks the same way.
    if (Decompose(letters[i])) syllables.push_back(i);
  }
  return syllables;
}

// The phrase with the vowel or first consonant of the syllable at `at` changed to `letter`, unless
// a listener could not tell it from the phrase or from another one.
std::optional<Slipped> Heard(const Phrase& phrase, const std::vector<Phrase>& others, size_t at,
                             bool vowel, char32_t letter) {
  std::u32string said = FromUtf8(phrase.hangul);
  // The caller must pass a place from SyllablesOf, as the result is used without a check.
  Syllable changed = *Decompose(said[at]);
  (vowel ? changed.vowel : changed.initial) = letter;
  // A consonant that only lengthens the final before it goes unheard.
  const auto before = at > 0 ? Decompose(said[at - 1]) : std::nullopt;
  // In 비빔밥, ㅁ in place of the last ㅂ gives 비빔맙, where it merges with the ㅁ before it. A space
  // between the two syllables switches this check off.
  if (before && !vowel && before->final == letter) return std::nullopt;
  said[at] = *Compose(changed);
  const std::string text = ToUtf8(said);
  // A phrase may be said by its respelt sound or as it is written, so a slip must differ from
  // both.
  const auto sounds_like = [&](const Phrase& other) {
    return SoundAlike(Pronounce(text), other.sound) ||
           SoundAlike(Pronounce(text), Pronounce(other.hangul));
  };
  if (sounds_like(phrase) || std::ranges::any_of(others, sounds_like)) return std::nullopt;
  return Slipped{text, at, vowel};
}

}  // namespace

Sound Recorded(const Sound& voice, const Line& line, unsigned seed) {
  Sound take = Resampled(voice, kRate);
  // Half a second of silence on each side, added before the line's faults so that noise fills the
  // pauses too.
  take.samples.insert(take.samples.begin(), kRate / 2, 0);
  take.samples.resize(take.samples.size() + kRate / 2);
  switch (line.kind) {
    case Line::kClean: return take;
    case Line::kTelephone: return OverTelephone(take, line);
    case Line::kNoise: return InNoise(take, line.noise_db, seed);
  }
  return take;
}

std::optional<Slipped> SlippedOf(const Phrase& phrase, const std::vector<Phrase>& others,
                                 std::mt19937& random) {
  constexpr std::u32string_view kVowelsSaid = U"ㅏㅓㅗㅜㅡㅣㅐㅑㅕㅛㅠ";
  constexpr std::u32string_view kInitialsSaid = U"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅎ";
  const std::vector<size_t> syllables = SyllablesOf(phrase);
  if (syllables.empty()) return std::nullopt;
  // The bounds include both ends, and the check above keeps size() - 1 from wrapping round. The
  // draws must keep their order, or the same seed gives other slips.
  const size_t at =
      syllables[std::uniform_int_distribution<size_t>(0, syllables.size() - 1)(random)];
  const bool vowel = std::bernoulli_distribution(0.5)(random);
  const Syllable original = *Decompose(FromUtf8(phrase.hangul)[at]);

  std::vector<Slipped> slips;
  for (const char32_t letter : vowel ? kVowelsSaid : kInitialsSaid) {
    // A change of breath or tension alone, such as ㄱ for ㄲ, is not offered as a slip.
    if (!vowel && KindOf(letter) == KindOf(original.initial)) continue;
    if (auto slip = Heard(phrase, others, at, vowel, letter)) slips.push_back(*slip);
  }
  // No other syllable is tried, so a phrase may go without a slip though another syllable would
  // have allowed one.
  if (slips.empty()) return std::nullopt;
  return slips[std::uniform_int_distribution<size_t>(0, slips.size() - 1)(random)];
}

std::optional<Slipped> CloseSlipOf(const Phrase& phrase, const std::vector<Phrase>& others,
                                   std::mt19937& random) {
  // Each letter with those that learners say in its place most.
  const std::pair<char32_t, std::u32string_view> kConfusions[] = {
      {U'ㅏ', U"ㅓ"}, {U'ㅓ', U"ㅏㅗ"}, {U'ㅗ', U"ㅜㅓ"}, {U'ㅜ', U"ㅗㅡ"}, {U'ㅡ', U"ㅜ"},
      {U'ㅕ', U"ㅛ"}, {U'ㅛ', U"ㅕ"},   {U'ㄱ', U"ㄷㅂ"}, {U'ㄷ', U"ㄱㅂ"}, {U'ㅂ', U"ㄱㄷ"},
      {U'ㅈ', U"ㅅ"}, {U'ㅅ', U"ㅈ"},   {U'ㄴ', U"ㅁㅇ"}, {U'ㅁ', U"ㄴ"},   {U'ㅇ', U"ㄴ"}};
  const std::u32string letters = FromUtf8(phrase.hangul);
  std::vector<Slipped> slips;
  // Unlike SlippedOf, this gathers the slips of all syllables before it draws one, so a syllable
  // with more confusions is picked more often. 가 alone offers up to three: 거, 다 and 바.
  for (const size_t at : SyllablesOf(phrase)) {
    const Syllable original = *Decompose(letters[at]);
    for (const auto& [letter, partners] : kConfusions) {
      const bool vowel = letter == original.vowel;
      if (!vowel && letter != original.initial) continue;
      for (const char32_t partner : partners) {
        if (auto slip = Heard(phrase, others, at, vowel, partner)) slips.push_back(*slip);
      }
    }
  }
  if (slips.empty()) return std::nullopt;
  return slips[std::uniform_int_distribution<size_t>(0, slips.size() - 1)(random)];
}

Graded Grade(const std::string& phrase, const std::string& heard) {
  std::u32string letters;
  for (const char32_t character : FromUtf8(heard)) {
    if (!IsUnspoken(character)) letters += character;
  }
  Graded graded{.passed = true};
  size_t next = 0;
  size_t spoken = 0;
  for (const char32_t character : FromUtf8(phrase)) {
    const bool unspoken = IsUnspoken(character);
    spoken += !unspoken;
    // Each spoken character uses up one heard character, right or wrong, so a syllable left out
    // shifts all that follow. For 물 좀 주세요. heard as 물 좀 주소요. only place 5 turns red.
    const bool right = unspoken || (next < letters.size() && letters[next++] == character);
    graded.red.push_back(!right);
    graded.passed = graded.passed && right;
  }
  // Extra syllables at the end leave nothing red but still fail: 물 좀 주세요요 has six against five
  // spoken.
  graded.passed = graded.passed && spoken >= letters.size();
  return graded;
}

Figures& Figures::operator+=(const Figures& other) {
  // Hear totals its threads' figures through this operator, so a counter added to Figures must be
  // added here as well.
  right += other.right;
  right_passed += other.right_passed;
  slips += other.slips;
  slips_caught += other.slips_caught;
  slips_heard += other.slips_heard;
  vowel_slips += other.vowel_slips;
  vowel_slips_caught += other.vowel_slips_caught;
  close_slips += other.close_slips;
  close_slips_caught += other.close_slips_caught;
  for (const auto& [phrase, tally] : other.right_by_phrase) {
    right_by_phrase[phrase].takes += tally.takes;
    right_by_phrase[phrase].passed += tally.passed;
  }
  seconds.insert(seconds.end(), other.seconds.begin(), other.seconds.end());
  return *this;
}

double Figures::MedianSeconds() const {
  if (seconds.empty()) return 0;
  std::vector<double> sorted = seconds;
  // Works on a copy because nth_element reorders it. Of an even number of times it takes the upper
  // middle one, such as the third of four.
  std::ranges::nth_element(sorted, sorted.begin() + sorted.size() / 2);
  return sorted[sorted.size() / 2];
}

std::vector<Voices> Speak(const std::vector<Phrase>& phrases, const std::vector<Speaker>& speakers,
                          unsigned seed, bool slips) {
  // The close slips draw on their own, so the others stay as they were.
  std::mt19937 random(seed);
  std::mt19937 close_random(seed + 1);
  const auto say = [](const std::string& text, const Speaker& speaker) {
    return DecodeWav(SpeakToWav(text, speaker)).value();
  };
  std::vector<Voices> voices;
  for (const Speaker& speaker : speakers) {
    for (const Phrase& phrase : phrases) {
      Voices& voice = voices.emplace_back(phrase.hangul, say(phrase.hangul, speaker));
      // Without slips both optionals stay empty, and Hear then counts right takes only.
      if (!slips) continue;
      // All phrases are passed as the others, so that no slip sounds like a different phrase of
      // the course.
      voice.slip = SlippedOf(phrase, phrases, random);
      if (voice.slip) voice.slipped = say(voice.slip->said, speaker);
      voice.close_slip = CloseSlipOf(phrase, phrases, close_random);
      if (voice.close_slip) voice.close_slipped = say(voice.close_slip->said, speaker);
    }
  }
  return voices;
}

Figures Hear(const std::vector<Recognizer*>& recognizers, const std::vector<Voices>& voices,
             const Line& line) {
  // Each thread writes to figures of its own, so no lock is needed.
  std::vector<Figures> parts(recognizers.size());
  std::atomic<size_t> next = 0;
  const auto hear = [&](Recognizer& recognizer, Figures& figures) {
    // The atomic step hands each voice to exactly one thread, and a faster recogniser simply takes
    // more of them.
    for (size_t i; (i = next++) < voices.size();) {
      const Voices& voice = voices[i];
      const auto heard = [&](const Sound& said, unsigned seed) {
        // Made before the clock starts, so only the recognition is timed.
        const Sound take = Recorded(said, line, seed);
        const auto start = std::chrono::steady_clock::now();
        std::string text = recognizer.Recognize(take);
        figures.seconds.push_back(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        return text;
      };
      // The seed comes from the voice's index and not from the thread, so the noise is the same
      // whichever thread takes it. With 100 voices the right takes use even seeds up to 198, the
      // slips odd ones up to 199, and the close slips even ones from 200.
      const bool passed = Grade(voice.phrase, heard(voice.right, 2 * i)).passed;
      ++figures.right;
      figures.right_passed += passed;
      Tally& tally = figures.right_by_phrase[voice.phrase];
      ++tally.takes;
      tally.passed += passed;
      // Failed, with the slipped syllable in red.
      const auto caught = [&](const Slipped& slip, const std::string& text) {
        const Graded graded = Grade(voice.phrase, text);
        // An empty text would turn every syllable red, so it does not count as a slip caught.
        return !text.empty() && !graded.passed && graded.red[slip.letter];
      };
      if (voice.slip) {
        const std::string text = heard(voice.slipped, 2 * i + 1);
        const bool slip_caught = caught(*voice.slip, text);
        ++figures.slips;
        figures.slips_caught += slip_caught;
        figures.vowel_slips += voice.slip->vowel;
        figures.vowel_slips_caught += voice.slip->vowel && slip_caught;
        figures.slips_heard += text == voice.slip->said;
      }
      if (voice.close_slip) {
        ++figures.close_slips;
        figures.close_slips_caught +=
            caught(*voice.close_slip, heard(voice.close_slipped, 2 * (voices.size() + i)));
      }
    }
  };
  {
    // The block ends before the parts are added up, because the jthreads join when the vector is
    // destroyed.
    std::vector<std::jthread> threads;
    for (size_t i = 0; i < recognizers.size(); ++i) {
      threads.emplace_back(hear, std::ref(*recognizers[i]), std::ref(parts[i]));
    }
  }
  Figures figures;
  for (const Figures& part : parts) figures += part;
  return figures;
}

}  // namespace velomar::server
