#include "server/speech/recognizer.h"

#include <malloc.h>

#include <algorithm>
#include <iterator>

#include "server/course/hangul.h"
#include "server/speech/phones.h"
#include "server/speech/utterance.h"

namespace velomar::server {
namespace {

constexpr size_t kLongestUtterance = 12 * Decoder::kRate;

// The phrases that no page asks for are known too, or 안녕히 계세요 would pass as 안녕히 가세요.
// They must fit clearly better to win.
constexpr double kUnaskedProbability = 0.001;

// A slip must fit clearly better than the syllable it replaces, or right takes would fail, and
// each kind of slip is priced by how often the model imagines it in right takes. It hears vowels
// and a hiss or a hum that comes or goes best; it often imagines one consonant in place of another
// where a soft one runs between two vowels, but seldom a consonant before a vowel that stands
// alone.
constexpr double kSlipPrices[] = {
    /* kVowel */ 7e-5, /* kConsonant */ 3e-6, /* kAddedConsonant */ 1e-4,
    /* kDroppedConsonant */ 1e-5, /* kClearConsonant */ 5e-4};
// Over a telephone line or in a noisy room the model imagines slips far more often, so they must
// fit better still, a consonant left out most of all. It hears hiss everywhere there, so a clear
// consonant is not listened for.
constexpr double kPoorLineSlipPrices[] = {
    /* kVowel */ 7e-6, /* kConsonant */ 3e-7, /* kAddedConsonant */ 1e-5,
    /* kDroppedConsonant */ 1e-7, /* kClearConsonant */ 0};
static_assert(std::size(kSlipPrices) == Slip::kClearConsonant + 1 &&
              std::size(kPoorLineSlipPrices) == std::size(kSlipPrices));

}  // namespace

std::string Recognizer::Recognize(const Sound& recording) {
  // A take may wait for a decoder, so it keeps no copy that it does not need.
  const bool resampled = recording.rate != Decoder::kRate;
  const Sound copy = resampled ? Resampled(recording, Decoder::kRate) : Sound{};
  const std::span<const int16_t> utterance = FindUtterance(resampled ? copy : recording);
  if (utterance.empty() || utterance.size() > kLongestUtterance) return {};

  std::optional<Hearing> hearing;
  {
    const Lease decoder = Borrow();
    if (while_decoding_) while_decoding_();
    hearing = decoder->Decode(utterance);
  }
  // What a take frees stays in the arena of the thread that heard it, and each server thread has
  // one: over many takes they grew to hold hundreds of MiB. Handing it back costs far less than
  // the take.
  malloc_trim(0);
  return hearing ? TextOf(*hearing) : "";
}

Recognizer::Lease Recognizer::Borrow() {
  std::call_once(loaded_, [this] { Load(); });
  std::unique_lock lock(mutex_);
  given_back_.wait(lock, [this] { return !free_.empty() || made_ < most_decoders_; });
  if (!free_.empty()) {
    Lease decoder(free_.back().release(), GiveBack{this});
    free_.pop_back();
    return decoder;
  }
  // Loading the model takes a while, so other takes go on meanwhile.
  ++made_;
  lock.unlock();
  try {
    return Lease(new Decoder(candidates_), GiveBack{this});
  } catch (...) {
    lock.lock();
    --made_;
    given_back_.notify_one();
    throw;
  }
}

void Recognizer::GiveBack::operator()(Decoder* decoder) const {
  {
    const std::scoped_lock lock(recognizer->mutex_);
    recognizer->free_.emplace_back(decoder);
  }
  recognizer->given_back_.notify_one();
}

std::string Recognizer::TextOf(const Hearing& hearing) const {
  std::u32string text = FromUtf8(texts_[hearing.candidate]);
  const std::vector<std::vector<Slip>>& slips = slips_[hearing.candidate];
  size_t syllable = 0;
  for (char32_t& letter : text) {
    if (!Decompose(letter) || syllable >= hearing.syllables.size()) continue;
    const size_t said = hearing.syllables[syllable];
    if (said > 0 && said <= slips[syllable].size()) letter = slips[syllable][said - 1].syllable;
    ++syllable;
  }
  return ToUtf8(text);
}

void Recognizer::Load() {
  std::vector<std::string> texts;
  std::vector<std::vector<std::vector<Slip>>> slips;
  std::vector<Candidate> candidates;
  const auto add = [&](const Phrase& phrase, double probability, bool asked) {
    if (std::ranges::count(texts, phrase.hangul) > 0) return;
    texts.push_back(phrase.hangul);
    Candidate& candidate =
        candidates.emplace_back(PhonesOf(phrase.sound, phrase.hangul), probability);
    slips.push_back(asked ? SlipsOf(phrase.hangul, candidate.syllables)
                          : std::vector<std::vector<Slip>>{});
    for (const std::vector<Slip>& place : slips.back()) {
      std::vector<Alternative>& alternatives = candidate.slips.emplace_back();
      for (const Slip& slip : place) {
        alternatives.push_back(
            {slip.phones, kSlipPrices[slip.kind], kPoorLineSlipPrices[slip.kind]});
      }
    }
  };

  for (const Phrase& phrase : course_.SpokenPhrases()) add(phrase, 1, true);
  for (const Page* page : course_.pages()) {
    for (const Phrase& phrase : page->phrases) {
      // A lone letter or syllable would match any cough.
      if (FromUtf8(phrase.hangul).size() > 1) add(phrase, kUnaskedProbability, false);
    }
  }
  candidates_ = std::move(candidates);
  texts_ = std::move(texts);
  slips_ = std::move(slips);
}

}  // namespace velomar::server
