#include "server/speech/recognizer.h"

#include <algorithm>

#include "server/course/hangul.h"
#include "server/speech/utterance.h"

namespace velomar::server {
namespace {

constexpr size_t kLongestUtterance = 12 * Decoder::kRate;

// The phrases that no page asks for are known too, or 안녕히 계세요 would pass as 안녕히 가세요.
// They must fit clearly better to win.
constexpr double kUnaskedProbability = 0.001;

}  // namespace

std::string Recognizer::Recognize(const Sound& recording) {
  const Sound sound = Resampled(recording, Decoder::kRate);
  const std::span<const int16_t> utterance = FindUtterance(sound);
  if (utterance.empty() || utterance.size() > kLongestUtterance) return {};

  const std::scoped_lock lock(mutex_);
  if (!decoder_) Load();
  const std::optional<size_t> index = decoder_->Decode(utterance);
  return index ? texts_[*index] : "";
}

void Recognizer::Load() {
  std::vector<std::string> texts;
  std::vector<Candidate> candidates;
  const auto add = [&](const Phrase& phrase, double probability) {
    if (std::ranges::count(texts, phrase.hangul) > 0) return;
    texts.push_back(phrase.hangul);
    candidates.push_back({PhonesOf(phrase.sound), probability});
  };

  for (const Phrase& phrase : course_.SpokenPhrases()) add(phrase, 1);
  for (const Page* page : course_.pages()) {
    for (const Phrase& phrase : page->phrases) {
      // A lone letter or syllable would match any cough.
      if (FromUtf8(phrase.hangul).size() > 1) add(phrase, kUnaskedProbability);
    }
  }
  decoder_.emplace(candidates);
  texts_ = std::move(texts);
}

}  // namespace velomar::server
