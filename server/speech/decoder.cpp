#include "server/speech/decoder.h"

#include <pocketsphinx.h>
#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <random>
#include <stdexcept>

namespace velomar::server {
namespace {

// The grammar's way out is babble: any row of these phones, each at a price.
constexpr std::array kBabblePhones = {"AA", "AE", "AH", "AO", "EH", "ER", "IY", "OW",
                                      "UW", "CH", "D",  "F",  "HH", "K",  "L",  "M",
                                      "N",  "P",  "R",  "S",  "SH", "T"};
constexpr double kBabbleProbability = 0.03;

// The mean cepstrum that the model is configured to expect, and how many frames it counts for.
constexpr std::array kUsualCepstrum = {41.0f,  -5.29f, -0.12f, 5.09f,  2.48f,  -4.07f, -1.37f,
                                       -1.78f, -5.08f, -2.05f, -6.45f, -1.42f, 1.17f};
constexpr float kUsualFrames = 100;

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

// A finite-state grammar whose words are syllables. They are named "candidate.syllable", so a
// result begins with its candidate's index.
class Grammar {
 public:
  explicit Grammar(ps_decoder_t* sphinx) : sphinx_(sphinx) {}

  void AddCandidate(size_t index, const Candidate& candidate) {
    int from = kStart;
    for (size_t i = 0; i < candidate.syllables.size(); ++i) {
      const std::string word = std::to_string(index) + "." + std::to_string(i);
      AddWord(word, candidate.syllables[i]);
      const int to = i + 1 == candidate.syllables.size() ? kEnd : states_++;
      arcs_.push_back({from, to, word, i == 0 ? candidate.probability : 1});
      from = to;
    }
  }

  void AddBabble() {
    for (const char* phone : kBabblePhones) {
      AddWord(phone, {phone});
      arcs_.push_back({kStart, kBabbling, phone, kBabbleProbability});
      arcs_.push_back({kBabbling, kBabbling, phone, kBabbleProbability});
      arcs_.push_back({kBabbling, kEnd, phone, kBabbleProbability});
    }
  }

  void Activate() const {
    constexpr const char* kName = "phrases";
    logmath_t* logs = ps_get_logmath(sphinx_);
    const double weight = cmd_ln_float_r(ps_get_config(sphinx_), "-lw");
    const std::unique_ptr<fsg_model_t, decltype(&fsg_model_free)> model(
        fsg_model_init(kName, logs, static_cast<float>(weight), states_), fsg_model_free);
    model->start_state = kStart;
    model->final_state = kEnd;
    for (const Arc& arc : arcs_) {
      fsg_model_trans_add(model.get(), arc.from, arc.to,
                          static_cast<int32>(logmath_log(logs, arc.probability) * weight),
                          fsg_model_word_add(model.get(), arc.word.c_str()));
    }
    if (ps_set_fsg(sphinx_, kName, model.get()) != 0 || ps_set_search(sphinx_, kName) != 0) {
      throw std::runtime_error("cannot load the speech grammar");
    }
  }

 private:
  enum State { kStart, kEnd, kBabbling, kFirstFree };

  struct Arc {
    int from;
    int to;
    std::string word;
    double probability;
  };

  void AddWord(const std::string& word, const Variants& variants) {
    for (size_t i = 0; i < variants.size(); ++i) {
      const std::string entry = i == 0 ? word : word + "(" + std::to_string(i + 1) + ")";
      if (ps_add_word(sphinx_, entry.c_str(), variants[i].c_str(), FALSE) < 0) {
        throw std::runtime_error("the speech model cannot say " + variants[i]);
      }
    }
  }

  ps_decoder_t* sphinx_;
  std::vector<Arc> arcs_;
  int states_ = kFirstFree;
};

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

}  // namespace

Decoder::Decoder(const std::vector<Candidate>& candidates) : sphinx_(LoadModel(), ps_free) {
  Grammar grammar(sphinx_.get());
  for (size_t i = 0; i < candidates.size(); ++i) grammar.AddCandidate(i, candidates[i]);
  grammar.AddBabble();
  grammar.Activate();
}

std::optional<size_t> Decoder::Decode(std::span<const int16_t> utterance) {
  ps_decoder_t* const sphinx = sphinx_.get();
  const std::vector<int16_t> samples = WithRoomTone(utterance);
  ps_start_stream(sphinx);
  ps_start_utt(sphinx);

  mfcc_t** frames = nullptr;
  int32 count = 0;
  fe_process_utt(ps_get_fe(sphinx), samples.data(), samples.size(), &frames, &count);
  RemoveChannel(std::span(frames, count));
  ps_process_cep(sphinx, frames, count, FALSE, TRUE);
  fe_free_2d(frames);
  ps_end_utt(sphinx);

  const char* words = ps_get_hyp(sphinx, nullptr);
  size_t index = 0;
  if (!words || std::from_chars(words, words + std::strlen(words), index).ec != std::errc()) {
    return std::nullopt;
  }
  return index;
}

}  // namespace velomar::server
