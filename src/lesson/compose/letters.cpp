/*
 * Turns server rows into letters, joins a chosen letter with the given ones, and fetches a page's
 * rows with the slide-detail cache as fallback. The rows reach the caller raw, through its `build`
 * callback, and Letter::From converts them one at a time.
 */
#include "lesson/compose/letters.h"

#include "core/cache/server_data_collection.h"
#include "core/text/hangul.h"

namespace velomar {

using namespace CommonUtility;

Letter Letter::From(const Record& row) {
  return {.seq = row.Id("character_seq"),
          .text = row.Text("character_text"),
          .image = row.Text("character_image"),
          .desc = row.Text("character_desc"),
          .connect_position = row.Text("connect_position"),
          .result_pronounce = row.Text("result_pronounce"),
          .character_pronounce = row.Text("character_pronounce"),
          .character_voice_name = row.Text("character_voice_name")};
}

QString ComposeSyllable(SyllablePart chosen, const QString& given1, const QString& given2,
                        const QString& letter) {
  // The given letters fill the free places in order, so `given1` is the medial when the initial is
  // chosen, and `given2` counts only for a final.
  switch (chosen) {
    case SyllablePart::Initial: return HangulConcate(letter, given1, "");
    case SyllablePart::Medial: return HangulConcate(given1, letter, "");
    case SyllablePart::Final: return HangulConcate(given1, given2, letter);
  }
  return {};
}

void FetchLetters(Controller& owner, const QString& path, const QString& cache_key,
                  const Record& body, std::function<void(const Rows&)> build) {
  // Another page's letters may lie in the cache by the time the reply comes, so this page's own
  // are taken now.
  const Rows cached =
      IsNeedSlideDetailDataFromServer(cache_key) ? Rows() : GetSlideDetailDataFromCache(cache_key);
  owner.Post(path, body, [cache_key, cached, build = std::move(build)](const Reply& reply) {
    if (!reply.IsOk()) return;
    const Rows letters = reply.List();
    // Returning before the cache is written keeps an empty reply from replacing stored letters.
    // `cached` is itself empty when the cache was stale at the time of asking.
    if (letters.empty()) return build(cached);
    SetSlideDetailDataCache(cache_key, letters);
    SetSlideDetailDateTimeFromServer(cache_key);
    build(letters);
  });
}

}  // namespace velomar
