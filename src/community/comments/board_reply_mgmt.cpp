/*
 * Draws the comments under a post and runs the editor that writes, changes and deletes them.
 * Opening a list stores the post and its row, then draws the held comments or fetches them; a
 * row's buttons hand the post row and the list's own element to the editor. After a save or a
 * delete the editor uses these to put the new count on the post row and to make that list fetch
 * again. Either element may be destroyed while the editor is open, so it keeps both as QPointer
 * and tests them before use.
 */
#include "community/comments/board_reply_mgmt.h"

#include "community/board/board_mgmt.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kLikes{"002"};
constexpr MessageCode kComments{"058"};
constexpr char kOnPost[] = "B";
constexpr char kToComment[] = "R";

constexpr EntryList::Form kCommentList{.list_path = "/v2/boardreply/get/list",
                                       .like_path = "/reply/update/good",
                                       .id_key = "user_board_reply_seq",
                                       .like_history = ClientOperationHistory::kCommentLikes,
                                       .like_title = "059",
                                       .row_template = "Prefab/BoardReplyDetail",
                                       .fails_to_error_scene = false};

constexpr EntryEditor::Form kCommentEditor{.field = "BoardDetail",
                                           .save_path = "/v2/boardreply/update/info",
                                           .delete_path = "/boardreply/delete/info",
                                           .save_title = "058",
                                           .delete_title = "058",
                                           .ask_to_add = "Q020",
                                           .ask_to_change = "Q019",
                                           .ask_to_delete = "Q018"};

BoardReplyWrite& Editor() { return Scene::Get<BoardReplyWrite>("BoardReplyDetailView"); }

}  // namespace

// ---- The comments of one post

BoardReplyMgmt::BoardReplyMgmt() : EntryList(kCommentList) {}

// Both members are set before Fetch, because ListRequest reads the post's id from post_. The
// editor later hands them back through BoardObject() and Post() to redraw the same list.
void BoardReplyMgmt::GetBoardReplyData_List(Element* post_row, const Record& post) {
  BoardObject_ = post_row;
  post_ = post;
  if (IsStale()) return Fetch(false);
  DrawHeld();
}

Record BoardReplyMgmt::ListRequest(int paging) {
  return Envelope::TokenOnly(
      {{"user_board_seq", post_.Id("user_board_seq")}, {"paging", QString::number(paging)}});
}

// The click handlers hold references to elements of this row, so they must not run once the row is
// destroyed. The ids and records they need are captured by value.
void BoardReplyMgmt::FillRow(Element& row, const Record& comment) {
  const QString id = comment.Id("user_board_reply_seq");
  const bool is_own = Entries::IsOwn(comment);
  const bool is_reply = comment.Text("reply_type") == kToComment;
  row.SetText("board_reply_date", ListTime(comment.Text("reply_date")));
  FillAuthor(row, comment);
  Element& avatar = row["ProfileImage"];
  avatar.SetOnClick(this, [this, &avatar, user = comment.Id("user_seq")] {
    OpenProfileCard(*this, &avatar, user);
  });
  FillEntryText(row, "board_reply_detail", comment.Text("reply_detail"), 0);
  row.SetText("good_count", Counted(kLikes, comment.Id("good_count")));

  Element& edit = row["btnEdit"];
  edit.SetShown(is_own);
  edit.SetOnClick(this, [this, &edit, comment] { OnClick_EditOpen(&edit, comment); });
  Element& like = row["btnGood"];
  // A like already noted in the operation history under this id keeps the button hidden when the
  // row is drawn again.
  like.SetShown(!is_own && !ClientOperationHistory::IsOperation(kCommentList.like_history, id));
  like.SetOnClick(this, [this, &like, id] { OnClick_GoodUpdate(&like, id); });
  Element& answer = row["btnReplyWrite"];
  // Threads stay one level deep: a comment of type "R" offers no answer button, and neither does
  // the learner's own.
  answer.SetShown(!is_own && !is_reply);
  answer.SetOnClick(this, [this, &answer, comment] { OnClick_BoardReplyOpen(&answer, comment); });
  row.SetShown("ReplyImage", is_reply);
  row.SetShown("ReplyReplyBackImage", is_reply);
}

// Tests the whole held table, not the last reply.
void BoardReplyMgmt::OnDrawn() { Column().SetShown("NodataFound", Table().size() == 0); }

void BoardReplyMgmt::OnClick_EditOpen(Element* button, const Record& comment) {
  AfterPress(button, Click::Audible, [this, comment] {
    // The shared editor keeps the type and parent of its last use, so both are set before it
    // opens. Here they come from the comment itself, so that saving a change leaves it at its
    // place in the thread.
    BoardReplyWrite& editor = Editor();
    editor.reply_type = comment.Text("reply_type");
    editor.parent_board_reply_seq = comment.Id("parent_board_reply_seq");
    editor.PopupBoardDetailShow(BoardObject_, &Self(), comment);
  });
}

void BoardReplyMgmt::OnClick_BoardReplyOpen(Element* button, const Record& comment) {
  AfterPress(button, Click::Audible, [this, comment] {
    BoardReplyWrite& editor = Editor();
    editor.reply_type = kToComment;
    // The pressed comment becomes the parent: answering comment 57 sends type "R" with parent 57.
    editor.parent_board_reply_seq = comment.Id("user_board_reply_seq");
    editor.WriteInit(BoardObject_, &Self(), comment);
  });
}

// ---- The comment editor

BoardReplyWrite::BoardReplyWrite() : EntryEditor(kCommentEditor) {}

// An answer passes a comment here instead of a post, so comment records must carry user_board_seq
// too; the requests and the reload depend on it.
void BoardReplyWrite::Remember(Element* post_row, Element* comment_group, const Record& record) {
  BoardObject = post_row;
  CommentGroupObject = comment_group;
  BoardlData = record;
  user_board_seq = record.Id("user_board_seq");
}

void BoardReplyWrite::WriteInit(Element* post_row, Element* comment_group, const Record& record) {
  Remember(post_row, comment_group, record);
  OpenNew();
}

void BoardReplyWrite::PopupBoardDetailShow(Element* post_row, Element* comment_group,
                                           const Record& comment) {
  Remember(post_row, comment_group, comment);
  OpenOwn(comment.Id("user_board_reply_seq"), comment.Text("reply_detail"));
}

void BoardReplyWrite::onClick_PopupBoardwWriteHidden(Element* button) {
  AfterPress(button, Click::Audible, [this] { Close(); });
}

// A comment on the post itself is sent with parent "0", whatever parent_board_reply_seq still
// holds from an earlier answer.
Record BoardReplyWrite::SaveRequest(const QString& text) const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_board_reply_seq", id()},
          {"user_board_seq", user_board_seq},
          {"user_seq", own},
          {"reply_type", reply_type},
          {"parent_board_reply_seq", reply_type == kOnPost ? "0" : parent_board_reply_seq},
          {"reply_detail", text},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

Record BoardReplyWrite::DeleteRequest() const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_board_reply_seq", id()},
          {"user_board_seq", user_board_seq},
          {"user_seq", own},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

// The count is the one in the server's reply, so it also takes in comments that others have added
// or deleted meanwhile.
void BoardReplyWrite::GetData_Reload(const QString& count) {
  Close();
  // The post's record keeps the count too, so that the list drawn from its table shows it.
  if (const auto post = Board_Dictionay_Cache->posts.Find(user_board_seq))
    Record(*post).Set("reply_count", count.toInt());
  if (BoardObject) BoardObject->SetText("reply_count", Counted(kComments, count));
  // The pointer is null once the post's row has been destroyed, and then there is no open list to
  // refresh.
  auto* comments = CommentGroupObject ? CommentGroupObject->Get<BoardReplyMgmt>() : nullptr;
  if (comments == nullptr) return;
  // Without this the list could still count as fresh, and the call below would draw the old
  // comments. Post() returns a reference to post_, so that call assigns post_ to itself.
  comments->MarkStale();
  comments->GetBoardReplyData_List(comments->BoardObject(), comments->Post());
}

}  // namespace velomar
