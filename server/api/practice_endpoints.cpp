// Listening practice, lesson videos and the learner's saved words.

#include <ranges>
#include <set>

#include "server/api/endpoint.h"
#include "server/course/records.h"

namespace velomar::server {
namespace {

// Sent as level_seq to ask for all levels, so no real level can have this id and still be listed
// alone.
constexpr Id kEveryLevel = 0;

// The pages of one kind in the requested level. The app keeps these lists until something is
// bought, so they follow the level's purchases and not the progress through it.
Json ListPages(const Call& call, PageKind kind, auto make_record) {
  const Id level = call.request.Number("level_seq");
  const StudyPath path = call.Path();
  Json rows = Json::array();
  for (const Page* page : call.course.pages()) {
    // An unknown level is not refused: no page matches it, and the list comes back empty.
    if (page->kind != kind || (level != kEveryLevel && page->level_id != level)) continue;
    const Stage& stage = *call.course.FindStage(page->stage_id);
    // Pages the learner may not use are left out silently, whereas asking for one by number is
    // refused. Both lookups are dereferenced, so the level and stage of a page must exist in the
    // course.
    if (!path.IsOpen(*call.course.FindLevel(page->level_id)) || !path.IsPaidFor(stage)) continue;
    rows.push_back(With(make_record(*page), {{"new_open", YesNo(path.IsNew(stage))}}));
  }
  return Ok(std::move(rows));
}

const Page& RequestedPageOf(const Call& call, PageKind kind) {
  // Access is checked before the kind, so an unpaid page is answered as forbidden even when its
  // kind is wrong too.
  const Page& page = call.RequestedPage();
  if (page.kind != kind) throw Refusal(Status::BadRequest, "the page is of another kind");
  return page;
}

Json PhraseLists(Call& call) {
  return ListPages(call, PageKind::PhraseList, [&](const Page& page) {
    return ListeningRecord(call.course, page, call.language);
  });
}

Json Phrases(Call& call) {
  return Ok(VoiceRecords(RequestedPageOf(call, PageKind::PhraseList), call.language));
}

Json PhrasesOfSeveralLists(Call& call) {
  Json rows = Json::array();
  std::set<Id> listed;
  for (const auto part : std::views::split(call.request.Text("slide_detail_multy"), ',')) {
    const Id id = WholeNumber({part.begin(), part.end()}, "each part of slide_detail_multy");
    // A repeated number is passed over: "12,15,12" gives the phrases of 12, then of 15, and
    // nothing more.
    if (!listed.insert(id).second) continue;
    // One unpaid page refuses the whole request, as the exception discards the rows gathered so
    // far.
    for (Json& row : VoiceRecords(call.PaidPage(id), call.language)) rows.push_back(std::move(row));
  }
  return Ok(std::move(rows));
}

Json Videos(Call& call) {
  return ListPages(call, PageKind::Video,
                   [&](const Page& page) { return MovieRecord(page, call.language); });
}

Json Video(Call& call) {
  return OkWithOne(MovieRecord(RequestedPageOf(call, PageKind::Video), call.language));
}

Json SavedWords(Call& call) {
  const Id level = call.request.Number("level_seq");
  const StudyPath path = call.Path();
  Json rows = Json::array();
  for (const Id id : progress::BookmarkedPages(call.tx, call.learner)) {
    const Page* page = call.course.FindPage(id);
    // A bookmark can name a page that the course does not have; it is skipped here and not removed
    // from the store.
    if (!page || (level != kEveryLevel && page->level_id != level)) continue;
    rows.push_back(
        With(BookmarkRecord(*page, call.language), ResultFields(path.ShownResult(*page))));
  }
  return Ok(std::move(rows));
}

Json SavedWord(Call& call) {
  // The same record as the slide player reads, so it carries the bookmark number as well as the
  // result.
  return OkWithOne(LearnerSlideRecord(call, call.Path(), call.RequestedPage()));
}

Json SaveWord(Call& call) {
  // Only pages of voice practice can be saved; another kind is refused before anything is stored.
  progress::AddBookmark(call.tx, call.learner, RequestedPageOf(call, PageKind::VoicePractice).id);
  return Ok();
}

// By its page: the app does not know the number of a bookmark that it has only just made.
Json ForgetWord(Call& call) {
  // Asks for no particular kind, but the page must still be in the course and paid for.
  progress::RemoveBookmark(call.tx, call.learner, call.RequestedPage().id);
  return Ok();
}

}  // namespace

// Lists of phrases and of videos are separate handlers around ListPages, because an entry has room
// for a function but not for a page kind.
Endpoints PracticeEndpoints() {
  return {
      {"/voice/get/list", Sender::Token, PhraseLists},
      {"/slide7/get/voice", Sender::Token, Phrases},
      {"/multyslide7/get/voice", Sender::Token, PhrasesOfSeveralLists},
      {"/movie/get/list", Sender::Token, Videos},
      {"/slide3/get/info", Sender::Token, Video},
      {"/myword/get/list", Sender::Token, SavedWords},
      {"/slide/get/info", Sender::Token, SavedWord},
      {"/myword/update/info", Sender::Named, SaveWord},
      {"/myword/delete/info", Sender::Named, ForgetWord},
  };
}

}  // namespace velomar::server
