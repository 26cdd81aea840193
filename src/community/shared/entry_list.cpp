#include "community/shared/entry_list.h"

#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kShowMore{"081"};
constexpr MessageCode kAskToLike{"Q004"};
constexpr MessageCode kLikeSent{"M002"};
// The one label that is not in the language file.
constexpr char kLoadingMore[] = "Data Loading...";

}  // namespace

void FillAuthor(Element& row, const Record& entry) {
  row["ProfileImage"].SetSprite("Character/" + entry.Id("user_profile"));
  Element& medal = row["UserMedalImage"];
  medal.SetShown(true);
  SetUserProfileMdal(medal, entry.Number("UserStageCompleteRanking"),
                     entry.Number("UserContinueRanking"), entry.Number("UserSpeakCompleteRanking"),
                     entry.Number("CompleteStageCount"));
  row.SetText("user_name", entry.Text("user_name"));
  row.SetShown("BadgeImage", entry.Text("badge_have_yn") == "Y");
  row.SetText("BadgeImage", BadgeTextOr(entry.Text("badge_text")));
}

void FillOwnAuthor(Element& view) {
  constexpr MessageCode kPostingAs{"014"};
  view.SetText("UserName", kPostingAs + " : " + GetUserName());
  ShowOwnAvatar(view["ProfileImage"]);
  ShowOwnMedal(view["UserMedalImage"]);
}

void FillEntryText(Element& row, const QString& name, const QString& sent, double padding) {
  Element& text = row[name];
  const QString shown = WithLineBreaks(sent);
  // Measured as shown, at the row's own font: the generous measure of the lessons would leave half
  // of a long post's room blank.
  const double height = Entries::TextHeight(GetPreferredHeight(text, shown), padding);
  text.SetText(shown);
  text.SetHeight(height);
}

Element& DirectChild(Element& parent, const QString& name) {
  for (Element* child : parent.Children()) {
    if (child->Name() == name) return *child;
  }
  return parent[name];
}

// ---- The list

void EntryList::Fetch(bool behind_loading_view) {
  request_.Stop();
  const int page = Table().paging();
  const auto done = [this, page](const Reply& reply) { TakeReply(page, reply); };
  const Record body = ListRequest(page);
  request_ = behind_loading_view ? PostWhileLoading(form_.list_path, body, done)
                                 : Post(form_.list_path, body, done);
}

void EntryList::TakeReply(int page, const Reply& reply) {
  if (form_.fails_to_error_scene && !reply.HasStatusOk()) return Scene::Load("9_error");
  if (reply.Result() != "OK") {
    // A page that did not come leaves the rows as they are and can be asked for again.
    if (page > 0) Table().Retreat();
    return ShowMoreButton();
  }
  Fetched().Stamp();
  const std::size_t first = Table().Take(page, reply.List());
  page == 0 ? DrawAll() : DrawFrom(first);
}

void EntryList::DrawHeld() {
  request_.Stop();
  Table().MatchHeld();
  DrawAll();
}

void EntryList::DrawAll() {
  Column().DestroyChildren({"btnMore", "NodataFound"});
  drawn_.clear();
  DrawFrom(0);
}

void EntryList::DrawFrom(std::size_t first) {
  const Rows& rows = Table().rows();
  {
    // The rows are arranged once, when all are in.
    const auto arranged_after = Column().HoldArrangement();
    for (std::size_t position = first; position < rows.size(); ++position) AddRow(rows[position]);
  }
  ShowMoreButton();
  OnDrawn();
}

void EntryList::AddRow(const Record& entry) {
  Element& row = Column().Instantiate(form_.row_template);
  row.SetSiblingIndex(DirectChild(Column(), "btnMore").SiblingIndex());
  SetUpRow(row, entry);
  FillRow(row, entry);
  drawn_.insert(entry.Id(form_.id_key), &row);
}

void EntryList::ShowMoreButton() {
  Element& more = DirectChild(Column(), "btnMore");
  more.SetShown(Table().HasMore());
  more.SetText(kShowMore);
  more.SetInteractable(true);
  more.BringToFront();
}

void EntryList::OnClick_More() {
  Element& more = DirectChild(Column(), "btnMore");
  if (!more.IsShown()) return;
  Table().Advance();
  more.SetText(kLoadingMore);
  more.SetInteractable(false);
  Fetch(false);
}

// ---- Likes

void EntryList::OnClick_GoodUpdate(Element* button, const QString& id) {
  AfterPress(button, Click::Silent, [this, id] {
    Ask({LanguageText::GetDisplayText(form_.like_title), kAskToLike, false},
        [this, id] { SendLike(id); });
  });
}

void EntryList::SendLike(const QString& id) {
  PostWhileLoading(form_.like_path, Envelope::TokenOnly({{form_.id_key, id}}),
                   [this, id](const Reply& reply) { GoodUpdateCallBack(id, reply); });
}

void EntryList::GoodUpdateCallBack(const QString& id, const Reply& reply) {
  qDebug().noquote() << form_.like_path << reply.status() << reply.Result();
  if (reply.Result() != "OK") return;
  ClientOperationHistory::OperationAdd(form_.like_history, id);
  ShowMessage({LanguageText::GetDisplayText(form_.like_title), kLikeSent, false});
  const std::optional<Record> entry = Table().Find(id);
  if (!entry) return;
  Record(*entry).Set("good_count", entry->Number("good_count") + 1);
  if (Element* row = drawn_.value(id)) FillRow(*row, *entry);
}

}  // namespace velomar
