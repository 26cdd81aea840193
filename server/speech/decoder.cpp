#include "server/speech/decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>
#include <random>
#include <stdexcept>
#include <utility>

namespace velomar::server {
namespace {

// The grammar's way out is babble: any row of these phones, each at a price.
constexpr std::array kBabblePhones = {"AA", "AE", "AH", "AO", "EH", "ER", "IY", "OW",
                                      "UW", "CH", "D",  "F",  "HH", "K",  "L",  "M",
                                      "N",  "P",  "R",  "S",  "SH", "T"};
constexpr double kBabbleProbability = 0.03;

constexpr const char* kPhrasesGrammar = "phrases";
constexpr const char* kSlipsGrammar = "slips";

// The mean cepstrum that the model is configured to expect, and how many frames it counts for.
constexpr std::array kUsualCepstrum = {41.0f,  -5.29f, -0.12f, 5.09f,  2.48f,  -4.07f, -1.37f,
                                       -1.78f, -5.08f, -2.05f, -6.45f, -1.42f, 1.17f};
constexpr float kUsualFrames = 100;

// A take over a telephone line has almost none of its sound above this; a voice heard whole has a
// little more, even where it says vowels alone.
constexpr double kNarrowAboveHz = 5000;
constexpr double kNarrowShare = 2e-5;
// A take in a quiet room has stretches far quieter than its loudest ones; one in a noisy room has
// none this far below them.
constexpr double kNoisyBelowDb = 35;

constexpr int kPeak = 16'000;
constexpr int kHiss = 150;

ps_decoder_t* LoadModel() {
  err_set_logfp(nullptr);
  // The beams are wide because English phones fit Korean so loosely.
  // clang-format off
  cmd_ln_t* config = cmd_ln_init(nullptr, ps_args(), TRUE,
      "-hmm", ACOUSTIC_MODEL_DIR,
      "-remove_silence", "no", "-remove_noise", "no", "-bestpath", "no", "-silprob", "0.1",
      "-beam", "1e-80", "-pbeam", "1e-80", "-wbeam", "1e-60", "-maxhmmpf", "-1", nullptr);
  // clang-format on
  ps_decoder_t* sphinx = ps_init(config);
  cmd_ln_free_r(config);
  if (!sphinx) throw std::runtime_error("cannot load the speech model " ACOUSTIC_MODEL_DIR);
  ps_get_feat(sphinx)->cmn = CMN_NONE;  // RemoveChannel takes its place.
  return sphinx;
}

// A finite-state grammar whose words are syllables, named "candidate.syllable" when said as
// expected and "candidate.syllable.slip" when not, so a result begins with its candidate's index.
class Grammar {
 public:
  enum State { kStart, kEnd, kFirstFree };

  explicit Grammar(ps_decoder_t* sphinx) : sphinx_(sphinx) {}

  int NewState() { return states_++; }

  void AddArc(int from, int to, const std::string& word, double probability) {
    arcs_.push_back({from, to, word, probability});
  }

  void Activate(const char* name) const {
    logmath_t* logs = ps_get_logmath(sphinx_);
    const double weight = cmd_ln_float_r(ps_get_config(sphinx_), "-lw");
    const std::unique_ptr<fsg_model_t, decltype(&fsg_model_free)> model(
        fsg_model_init(name, logs, static_cast<float>(weight), states_), fsg_model_free);
    model->start_state = kStart;
    model->final_state = kEnd;
    for (const Arc& arc : arcs_) {
      fsg_model_trans_add(model.get(), arc.from, arc.to,
                          static_cast<int32>(logmath_log(logs, arc.probability) * weight),
                          fsg_model_word_add(model.get(), arc.word.c_str()));
    }
    if (ps_set_fsg(sphinx_, name, model.get()) != 0 || ps_set_search(sphinx_, name) != 0) {
      throw std::runtime_error("cannot load the speech grammar");
    }
  }

 private:
  struct Arc {
    int from;
    int to;
    std::string word;
    double probability;
  };

  ps_decoder_t* sphinx_;
  std::vector<Arc> arcs_;
  int states_ = kFirstFree;
};

void AddWord(ps_decoder_t* sphinx, const std::string& word, const Variants& variants) {
  for (size_t i = 0; i < variants.size(); ++i) {
    const std::string entry = i == 0 ? word : word + "(" + std::to_string(i + 1) + ")";
    if (ps_add_word(sphinx, entry.c_str(), variants[i].c_str(), FALSE) < 0) {
      throw std::runtime_error("the speech model cannot say " + variants[i]);
    }
  }
}

std::string WordOf(size_t candidate, size_t syllable) {
  return std::to_string(candidate) + "." + std::to_string(syllable);
}

std::string WordOf(size_t candidate, size_t syllable, size_t slip) {
  return WordOf(candidate, syllable) + "." + std::to_string(slip + 1);
}

// Every candidate from start to end, and a way out through babble: any row of phones.
void ActivatePhrases(ps_decoder_t* sphinx, const std::vector<Candidate>& candidates) {
  Grammar grammar(sphinx);
  for (size_t c = 0; c < candidates.size(); ++c) {
    const std::vector<Variants>& syllables = candidates[c].syllables;
    int from = Grammar::kStart;
    for (size_t i = 0; i < syllables.size(); ++i) {
      const int to = i + 1 == syllables.size() ? Grammar::kEnd : grammar.NewState();
      grammar.AddArc(from, to, WordOf(c, i), i == 0 ? candidates[c].probability : 1);
      from = to;
    }
  }
  const int babbling = grammar.NewState();
  for (const char* phone : kBabblePhones) {
    grammar.AddArc(Grammar::kStart, babbling, phone, kBabbleProbability);
    grammar.AddArc(babbling, babbling, phone, kBabbleProbability);
    grammar.AddArc(babbling, Grammar::kEnd, phone, kBabbleProbability);
  }
  grammar.Activate(kPhrasesGrammar);
}

// One candidate, each of whose syllables may be one of its slips at its price over the line.
void ActivateSlips(ps_decoder_t* sphinx, size_t index, const Candidate& candidate, bool poor_line) {
  Grammar grammar(sphinx);
  int from = Grammar::kStart;
  for (size_t i = 0; i < candidate.syllables.size(); ++i) {
    const int to = i + 1 == candidate.syllables.size() ? Grammar::kEnd : grammar.NewState();
    grammar.AddArc(from, to, WordOf(index, i), 1);
    for (size_t slip = 0; slip < candidate.slips[i].size(); ++slip) {
      const Alternative& alternative = candidate.slips[i][slip];
      const double price = poor_line ? alternative.poor_line_probability : alternative.probability;
      if (price > 0) grammar.AddArc(from, to, WordOf(index, i, slip), price);
    }
    from = to;
  }
  grammar.Activate(kSlipsGrammar);
}

// The share of the sound's energy that lies above `hz`, as six second-order Butterworth sections
// keep it: fewer let through enough of a telephone band's top to pass for a voice heard whole.
double ShareAbove(std::span<const int16_t> samples, double hz) {
  const double w = 2 * std::numbers::pi * hz / Decoder::kRate;
  const double alpha = std::sin(w) / std::sqrt(2.0);
  const double cosine = std::cos(w);
  const double a0 = 1 + alpha;
  const double b0 = (1 + cosine) / 2 / a0;
  const double b1 = -(1 + cosine) / a0;
  const double a1 = -2 * cosine / a0;
  const double a2 = (1 - alpha) / a0;
  std::array<std::array<double, 4>, 6> state{};  // x1, x2, y1, y2 of each section.
  double high = 0;
  double all = 0;
  for (const double sample : samples) {
    double value = sample;
    for (auto& [x1, x2, y1, y2] : state) {
      const double out = b0 * value + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
      x2 = std::exchange(x1, value);
      y2 = std::exchange(y1, out);
      value = out;
    }
    high += value * value;
    all += sample * sample;
  }
  return all > 0 ? high / all : 0;
}

// How far below the loudest stretches of a take its quietest ones lie, in decibels.
double QuietBelowLoud(std::span<const int16_t> samples) {
  constexpr size_t kFrame = Decoder::kRate / 100;
  std::vector<double> energies;
  for (; samples.size() >= kFrame; samples = samples.subspan(kFrame)) {
    double energy = 1;
    for (const double sample : samples.first(kFrame)) energy += sample * sample;
    energies.push_back(energy);
  }
  if (energies.empty()) return 0;
  std::ranges::sort(energies);
  return 10 * std::log10(energies[energies.size() * 95 / 100] / energies[energies.size() / 20]);
}

// The model has never met perfect silence, so every utterance is brought to one loudness and laid
// over the same faint hiss.
std::vector<int16_t> WithRoomTone(std::span<const int16_t> samples) {
  int peak = 1;
  for (const int sample : samples) peak = std::max(peak, std::abs(sample));
  std::minstd_rand random;
  std::uniform_int_distribution hiss(-kHiss, kHiss);
  std::vector<int16_t> result;
  for (const int sample : samples) {
    result.push_back(static_cast<int16_t>(sample * kPeak / peak + hiss(random)));
  }
  return result;
}

// Subtracts what microphone and speaker add to every frame. The plain mean of a short word is
// mostly its vowel, so it is blended with the usual one; only the loudness is taken as measured.
void RemoveChannel(std::span<mfcc_t*> frames) {
  for (size_t band = 0; band < kUsualCepstrum.size(); ++band) {
    const float usual_frames = band == 0 ? 0 : kUsualFrames;
    float sum = usual_frames * kUsualCepstrum[band];
    for (const mfcc_t* frame : frames) sum += frame[band];
    const float mean = sum / (usual_frames + static_cast<float>(frames.size()));
    for (mfcc_t* frame : frames) frame[band] -= mean;
  }
}

// The best row of words through the active grammar.
std::vector<std::string> Search(ps_decoder_t* sphinx, std::span<mfcc_t*> frames) {
  ps_start_stream(sphinx);
  ps_start_utt(sphinx);
  ps_process_cep(sphinx, frames.data(), static_cast<int>(frames.size()), FALSE, TRUE);
  ps_end_utt(sphinx);
  std::vector<std::string> words;
  const char* hypothesis = ps_get_hyp(sphinx, nullptr);
  for (std::string_view rest = hypothesis ? hypothesis : ""; !rest.empty();) {
    const size_t space = std::min(rest.find(' '), rest.size());
    if (space > 0) words.emplace_back(rest.substr(0, space));
    rest.remove_prefix(std::min(space + 1, rest.size()));
  }
  return words;
}

// The numbers of a word's name, as many as it has.
std::vector<size_t> NumbersOf(std::string_view word) {
  std::vector<size_t> numbers;
  const char* at = word.data();
  const char* const end = word.data() + word.size();
  while (at < end) {
    size_t number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error != std::errc()) return {};
    numbers.push_back(number);
    at = next == end ? end : next + 1;
  }
  return numbers;
}

}  // namespace

Decoder::Decoder(const std::vector<Candidate>& candidates)
    : sphinx_(LoadModel(), ps_free), candidates_(candidates) {
  ps_decoder_t* const sphinx = sphinx_.get();
  for (size_t c = 0; c < candidates.size(); ++c) {
    for (size_t i = 0; i < candidates[c].syllables.size(); ++i) {
      AddWord(sphinx, WordOf(c, i), candidates[c].syllables[i]);
      if (candidates[c].slips.empty()) continue;
      for (size_t slip = 0; slip < candidates[c].slips[i].size(); ++slip) {
        AddWord(sphinx, WordOf(c, i, slip), candidates[c].slips[i][slip].phones);
      }
    }
  }
  for (const char* phone : kBabblePhones) AddWord(sphinx, phone, {phone});
  ActivatePhrases(sphinx, candidates);
}

std::optional<Hearing> Decoder::Decode(std::span<const int16_t> utterance) {
  ps_decoder_t* const sphinx = sphinx_.get();
  const std::vector<int16_t> samples = WithRoomTone(utterance);
  mfcc_t** frames = nullptr;
  int32 count = 0;
  // The front end carries its last sample over to the next utterance unless it starts afresh.
  fe_start_utt(ps_get_fe(sphinx));
  fe_process_utt(ps_get_fe(sphinx), samples.data(), samples.size(), &frames, &count);
  const std::unique_ptr<mfcc_t*, decltype(&fe_free_2d)> owned(frames, fe_free_2d);
  const std::span<mfcc_t*> cepstra(frames, count);
  RemoveChannel(cepstra);

  ps_set_search(sphinx, kPhrasesGrammar);
  const std::vector<std::string> words = Search(sphinx, cepstra);
  const std::vector<size_t> first = words.empty() ? std::vector<size_t>{} : NumbersOf(words[0]);
  if (first.empty() || first[0] >= candidates_.size()) return std::nullopt;

  Hearing hearing{first[0]};
  const Candidate& candidate = candidates_[hearing.candidate];
  if (candidate.slips.empty()) return hearing;
  const bool poor_line = ShareAbove(utterance, kNarrowAboveHz) < kNarrowShare ||
                         QuietBelowLoud(utterance) < kNoisyBelowDb;
  ActivateSlips(sphinx, hearing.candidate, candidate, poor_line);
  hearing.syllables.assign(candidate.syllables.size(), 0);
  std::vector<size_t> said;
  for (const std::string& word : Search(sphinx, cepstra)) {
    const std::vector<size_t> numbers = NumbersOf(word);
    if (numbers.size() < 2 || numbers[0] != hearing.candidate) continue;
    said.push_back(numbers[1]);
    if (numbers.size() == 3 && numbers[1] < hearing.syllables.size()) {
      hearing.syllables[numbers[1]] = numbers[2];
    }
  }
  // A search that lost its way says nothing of the syllables.
  if (said.size() != candidate.syllables.size()) {
    hearing.syllables.assign(candidate.syllables.size(), 0);
  }
  return hearing;
}

}  // namespace velomar::server
