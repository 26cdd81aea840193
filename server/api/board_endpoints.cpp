// The free board with its comments, and the question board.

#include "server/api/endpoint.h"
#include "server/store/boards.h"

namespace velomar::server {
namespace {

constexpr std::string_view kTooFewCoins = "-2";
constexpr std::size_t kLongestEntry = 1000;
// Stands both for the number in a request that creates an entry and for the id of a draft that is
// not stored yet.
constexpr Id kNewEntry = 0;

// What the protocol calls the fields of each kind of entry.
struct Form {
  EntryKind kind;
  const char* number;
  const char* text;
  const char* date;
};

// The forms are template arguments by reference further down, so they have to be constants at
// namespace scope, not locals.
constexpr Form kPost{EntryKind::Post, "user_board_seq", "board_detail", "board_date"};
constexpr Form kComment{EntryKind::Comment, "user_board_reply_seq", "reply_detail", "reply_date"};
constexpr Form kQuestion{EntryKind::Question, "user_question_seq", "question_detail",
                         "question_date"};

// An entry that the learner may not see is refused just like one that does not exist, so the reply
// does not tell the two apart.
Entry VisibleEntry(const Call& call, EntryKind kind, const std::string& field) {
  std::optional<Entry> entry = boards::Find(call.tx, kind, call.request.Number(field));
  if (entry && !entry->VisibleTo(call.learner)) entry.reset();
  return Found(std::move(entry), "entry");
}

Entry VisibleEntry(const Call& call, const Form& form) {
  return VisibleEntry(call, form.kind, form.number);
}

// Visibility is checked first: for another learner's hidden entry the answer is that there is
// none, and not that only its author may change it.
Entry OwnEntry(const Call& call, const Form& form) {
  Entry entry = VisibleEntry(call, form);
  if (entry.author != call.learner) throw Refusal(Status::Forbidden, "only the author may do this");
  return entry;
}

Json FieldsOfItsKind(const Call& call, const Entry& entry, const Learner& author) {
  switch (entry.kind) {
    case EntryKind::Post:
      return {{"reply_count", entry.comment_count}, {"reply_latest", entry.latest_comment}};
    case EntryKind::Comment:
      // A parent of 0 marks a comment on the post itself, "B"; any other makes it a reply to a
      // comment, "R". SaveComment reads the same two letters.
      return {{kPost.number, entry.post},
              {"parent_board_reply_seq", entry.parent},
              {"reply_type", entry.parent == 0 ? "B" : "R"}};
    case EntryKind::Question:
      return {{"question_status", entry.answered() ? "3" : "1"},
              {"answer_context",
               WithEscapedBreaks(call.catalog.Shown(entry.answer, author.name, call.language))},
              {"answer_date", entry.answered() ? TimeText(entry.answered_at) : ""},
              {"answer_viewed", YesNo(entry.answer_seen)}};
  }
  // The switch has no default, so that a compiler can warn when a new kind of entry is not handled
  // above.
  throw std::logic_error("unknown kind of entry");
}

Json Rows(const Call& call, const Form& form, const std::vector<Entry>& entries) {
  // One Rankings serves all rows of the reply, rather than a new one for each author.
  Rankings rankings(call.tx);
  Json rows = Json::array();
  for (const Entry& entry : entries) {
    // Dereferenced without a check, so this relies on the author of every listed entry still
    // having an account.
    const Learner author = *accounts::Find(call.tx, entry.author);
    Json row = {
        {form.number, entry.id},
        {form.text, WithEscapedBreaks(call.catalog.Shown(entry.text, author.name, call.language))},
        {form.date, TimeText(entry.written_at)},
        {"good_count", entry.like_count}};
    row.update(FieldsOfItsKind(call, entry, author));
    row.update(DecoratedPortrait(call.tx, rankings, author));
    rows.push_back(std::move(row));
  }
  return Ok(std::move(rows));
}

// The form is a template parameter so that each board gets a plain function of its own, which fits
// into the table of endpoints.
template <const Form& form>
Json List(Call& call) {
  const auto listing =
      call.request.Choice<Listing>("sort", {{"D", Listing::All}, {"M", Listing::Own}});
  // Only opening one's own questions counts as seeing the answers. The mark is set before
  // boards::List runs, so the rows of this very reply are read after it.
  if (form.kind == EntryKind::Question && listing == Listing::Own) {
    boards::MarkAnswersSeen(call.tx, call.learner);
  }
  return Rows(
      call, form,
      boards::List(call.tx, form.kind, listing, call.learner, call.request.Number("paging")));
}

Json ListComments(Call& call) {
  const Entry post = VisibleEntry(call, kPost);
  return Rows(call, kComment, boards::Comments(call.tx, post.id, call.request.Number("paging")));
}

// The learner's entry with the requested text, or a new one, whose id is still kNewEntry.
Entry Draft(const Call& call, const Form& form) {
  Entry draft = call.request.Number(form.number) == kNewEntry
                    ? Entry{.id = kNewEntry, .kind = form.kind, .author = call.learner}
                    : OwnEntry(call, form);
  const std::string& text = call.request.Text(form.text, 1, kLongestEntry);
  // Rows sends texts with their breaks escaped, and the app may send them back in that form. With
  // both sides escaped, a text that differs only in this way counts as unchanged, and the author
  // can still change who sees an answered question.
  if (draft.answered() && WithEscapedBreaks(text) != WithEscapedBreaks(draft.text)) {
    throw Refusal(Status::Forbidden, "an answered question keeps its text");
  }
  draft.text = text;
  return draft;
}

// An edit passes on the text and the privacy alone, so an entry stays with its post and its
// parent.
Id Save(const Call& call, const Entry& draft) {
  if (draft.id == kNewEntry) return boards::Add(call.tx, draft);
  boards::Edit(call.tx, draft.id, draft.text, draft.is_private);
  return draft.id;
}

// Looks the post up again after the change, so that the count includes the comment just added or
// removed.
Json CommentCount(const Call& call, Id post) {
  const int count = boards::Find(call.tx, EntryKind::Post, post)->comment_count;
  return Ok({{"reply_count", std::to_string(count)}});
}

Json SavePost(Call& call) {
  Save(call, Draft(call, kPost));
  return Ok();
}

Json SaveComment(Call& call) {
  Entry draft = Draft(call, kComment);
  // Only a new comment is given a place. For an edit the post comes from the stored entry, and
  // whatever the request says about post or parent is not read.
  if (draft.id == kNewEntry) {
    draft.post = VisibleEntry(call, kPost).id;
    const bool is_reply = call.request.Choice<bool>("reply_type", {{"B", false}, {"R", true}});
    if (is_reply) {
      const Entry parent = VisibleEntry(call, EntryKind::Comment, "parent_board_reply_seq");
      // Replies go one level deep. If comment 7 is on the post and 9 is a reply to 7, a reply to 9
      // is refused because 9 has a parent already; so is one to a comment on another post.
      if (parent.post != draft.post || parent.parent != 0) {
        throw Refusal(Status::BadRequest, "a reply answers a comment on the same post");
      }
      draft.parent = parent.id;
    }
  }
  Save(call, draft);
  return CommentCount(call, draft.post);
}

// `item_seq` tells only what the app expects. A ticket shown by the latest user status holds even
// if the ranking has moved since, so that nobody pays for what was offered as free.
bool AsksForFree(const Call& call) {
  Rankings rankings(call.tx);
  // The flag that LoadUser stored is asked first, and the ranking is consulted only if it is not
  // set.
  return call.Me().free_question || EarnsFreeQuestions(call, rankings);
}

Json SaveQuestion(Call& call) {
  Entry draft = Draft(call, kQuestion);
  // The field says whether the question is open, so "N" is what makes it private. It is read for
  // edits too.
  draft.is_private = call.request.Choice<bool>("question_open_yn", {{"Y", false}, {"N", true}});
  // Saved before it is paid for, because the charge takes the id of the question. If the coins do
  // not suffice, the refusal undoes the saved question along with the rest of the transaction.
  const Id id = Save(call, draft);
  // Save leaves the draft as it is, so its id still tells a new question from an edit, which costs
  // nothing. The order of the conditions matters: Charge must be reached only when the question is
  // neither an edit nor free.
  if (draft.id == kNewEntry && !AsksForFree(call) &&
      !wallet::Charge(call.tx, call.learner, call.catalog.tariff.question_price, Reason::Question,
                      id)) {
    throw Refusal(kTooFewCoins, "not enough coins");
  }
  return Ok();
}

template <const Form& form>
Json Delete(Call& call) {
  // A copy from before the removal, so its kind and post can still be used for the reply
  // afterwards.
  const Entry entry = OwnEntry(call, form);
  boards::Remove(call.tx, entry.id);
  return entry.kind == EntryKind::Comment ? CommentCount(call, entry.post) : Ok();
}

template <const Form& form>
Json Like(Call& call) {
  const Entry entry = VisibleEntry(call, form);
  if (entry.author == call.learner)
    throw Refusal(Status::Forbidden, "likes are for others' entries");
  boards::Like(call.tx, entry.id, call.learner);
  return Ok();
}

}  // namespace

Endpoints BoardEndpoints() {
  // Whatever writes or deletes an entry asks for Sender::Token, where user_seq has to match the
  // holder of the token. Lists and likes take Sender::Visitor, for which call.learner is simply
  // the holder.
  return {
      {"/board/get/list", Sender::Visitor, List<kPost>},
      {"/board/update/info", Sender::Token, SavePost},
      {"/board/delete/info", Sender::Token, Delete<kPost>},
      {"/board/update/good", Sender::Visitor, Like<kPost>},
      {"/v2/boardreply/get/list", Sender::Visitor, ListComments},
      {"/v2/boardreply/update/info", Sender::Token, SaveComment},
      {"/boardreply/delete/info", Sender::Token, Delete<kComment>},
      {"/reply/update/good", Sender::Visitor, Like<kComment>},
      {"/question/get/list", Sender::Visitor, List<kQuestion>},
      {"/question/update/info", Sender::Token, SaveQuestion},
      {"/question/delete/info", Sender::Token, Delete<kQuestion>},
      {"/question/update/good", Sender::Visitor, Like<kQuestion>},
  };
}

}  // namespace velomar::server
