/*
 * Builds a single HTML string from the first info page and the titles of the free videos, each
 * linking to the /embed address of its own video.
 */
#include "server/api/home_page.h"

#include "server/api/wording.h"
#include "server/course/video.h"

namespace velomar::server {
namespace {

constexpr std::string_view kHead = R"(
<meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>Velomar</title>
<style>
  body { max-width: 36em; margin: 2em auto; padding: 0 1em; font: 18px/1.6 sans-serif;
         background: #f2f8ff; color: #1b2a41; }
  h1, a { color: #0858ca; }
  p { white-space: pre-line; }
</style>
)";

std::string Escaped(std::string_view text) {
  // Ampersands go first; otherwise the one in a fresh "&lt;" would be escaped again.
  return Replaced(Replaced(text, "&", "&amp;"), "<", "&lt;");
}

bool IsFreeVideo(const Course& course, const Page& page) {
  // An item_id of 0 means nothing to buy, and both level and stage must have it.
  return page.kind == PageKind::Video && course.FindLevel(page.level_id)->item_id == 0 &&
         course.FindStage(page.stage_id)->item_id == 0;
}

}  // namespace

std::string HomePage(const Course& course, const Catalog& catalog, Language language) {
  // Throws when the catalog has no info pages.
  const Article& about = catalog.info_pages.at(0);
  std::string html = "<!DOCTYPE html><html lang=\"" + std::string(CodeOf(language)) + "\">";
  html += kHead;
  html += "<h1>" + Escaped(about.title[language]) + "</h1>";
  html += "<p>" + Escaped(about.body[language]) + "</p><ul>";
  for (const Page* page : course.pages()) {
    if (!IsFreeVideo(course, *page)) continue;
    const std::string link = VideoLink(*page, language);
    // The cut keeps the slash: a link ending in "/c1" becomes "/embed/c1".
    html += "<li><a href=\"/embed" + link.substr(link.rfind('/')) + "\">▶ " +
            Escaped(page->title[language]) + "</a>";
  }
  return html + "</ul></html>";
}

}  // namespace velomar::server
