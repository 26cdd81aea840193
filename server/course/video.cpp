/*
 * Gives each video page one link per language and builds the web page behind that link. VideoLink
 * and VideoPage both rely on VideoId, so a link finds its page without any table of ids. For a
 * match, Film gathers the phrases as JSON scenes and PlayerOf sets them into the player's HTML.
 */
#include "server/course/video.h"

#include <nlohmann/json.hpp>

#include "server/course/hangul.h"

namespace velomar::server {
namespace {

constexpr std::string_view kLinkPrefix = "velomar://videos/";
// A prefix of another length would make the app cut the id in the wrong place.
static_assert(kLinkPrefix.size() == 17);

constexpr std::string_view kPlayer =
#include "server/course/video_player.html.inc"
    ;

using Json = nlohmann::ordered_json;

std::string VideoId(const Page& page, Language language) {
  return std::to_string(page.id).append("-").append(CodeOf(language));
}

// The letters that fly together into a lone syllable; none for any other text.
Json LettersOf(const std::string& hangul) {
  Json letters = Json::array();
  const std::u32string characters = FromUtf8(hangul);
  // The length is tested first, so characters[0] is read only when it exists. 간 gives three
  // letters and 가 two, because a missing final is 0 and is skipped.
  if (const auto syllable = characters.size() == 1 ? Decompose(characters[0]) : std::nullopt) {
    for (const char32_t letter : {syllable->initial, syllable->vowel, syllable->final}) {
      if (letter) letters.push_back(ToUtf8(letter));
    }
  }
  return letters;
}

Json Film(const Course& course, const Page& page, Language language, const std::string& content) {
  Json scenes = Json::array();
  for (const Phrase& phrase : page.phrases) {
    // Only a picture among the course's emoji gets the content path. Any other gives an empty
    // string, not a path that leads nowhere.
    const bool illustrated = course.media().emoji.contains(phrase.picture);
    scenes.push_back({{"hangul", phrase.hangul},
                      {"letters", LettersOf(phrase.hangul)},
                      {"reading", phrase.reading[language]},
                      {"meaning", phrase.meaning[language]},
                      {"voice", content + phrase.voice},
                      {"picture", illustrated ? content + phrase.picture : ""}});
  }
  return {{"language", CodeOf(language)}, {"title", page.title[language]}, {"scenes", scenes}};
}

std::string PlayerOf(const Json& film) {
  std::string script;
  for (const char byte : film.dump()) {
    // No text of a lesson may end the script element.
    script += byte == '<' ? "\\u003c" : std::string(1, byte);
  }
  constexpr std::string_view kSlot = "{{film}}";
  // The player must contain the slot: if find came back empty-handed, replace would throw
  // std::out_of_range. Only the first slot is filled.
  return std::string(kPlayer).replace(kPlayer.find(kSlot), kSlot.size(), script);
}

}  // namespace

std::string VideoLink(const Page& page, Language language) {
  return std::string(kLinkPrefix) + VideoId(page, language);
}

std::optional<std::string> VideoPage(const Course& course, std::string_view id,
                                     std::string_view content_path) {
  // Ids are compared whole, so a page number without its language code finds nothing.
  for (const Page* page : course.pages()) {
    if (page->kind != PageKind::Video) continue;
    for (const Language language : kLanguages) {
      if (VideoId(*page, language) != id) continue;
      return PlayerOf(Film(course, *page, language, std::string(content_path)));
    }
  }
  return std::nullopt;
}

}  // namespace velomar::server
