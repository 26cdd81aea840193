/*
 * Fits the shared list, menu, editor and layout classes to the post board, through constant tables
 * of paths, message codes and view names and a few overrides. BoardMgmt sets up and fills the
 * rows, whose buttons open the comments, the author's profile or an editor. BoardWrite builds the
 * save and delete requests and leads back to the list by way of BoardMgmt and the menu. The row
 * handlers hold their own copy of the post, taken when they were set, so they do not see later
 * changes to the record.
 */
#include "community/board/board_mgmt.h"

#include "community/comments/board_reply_mgmt.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kLikes{"002"};
constexpr MessageCode kComments{"058"};
// The text of a post gets this much more room than it measures.
constexpr double kTextPadding = 50;

constexpr EntryList::Form kPostList{.list_path = "/board/get/list",
                                    .like_path = "/board/update/good",
                                    .id_key = "user_board_seq",
                                    .like_history = ClientOperationHistory::kPostLikes,
                                    .like_title = "059",
                                    .row_template = "Prefab/BoardDetail",
                                    .fails_to_error_scene = true};

// These names have to match the lookups further down: "BoardDetailView" is fetched as BoardWrite
// and "BoardReplyDetailView" as BoardReplyWrite.
const EntryBoard::Place kBoardPlace{
    .list_view = "BoardListView",
    .other_scene = "2_question",
    .entry_event = "enter_board",
    .back_order = {"NickNameEditView", "BoardDetailView", "WindowBoardHelp", "BoardReplyDetailView",
                   "UserProfileView"}};

constexpr EntryBoardMenu::Form kBoardMenu{.list_view = "BoardListView",
                                          .editor = "BoardDetailView",
                                          .help_window = "WindowBoardHelp",
                                          .help_text = "WindowBoardHelp_WindowsMessage2Text",
                                          .news = &AppConstants::NEW_BOARD_REPLY,
                                          .news_beside_own = false};

constexpr EntryEditor::Form kPostEditor{.field = "BoardDetail",
                                        .save_path = "/board/update/info",
                                        .delete_path = "/board/delete/info",
                                        .save_title = "010",
                                        .delete_title = "015",
                                        .ask_to_add = "Q017",
                                        .ask_to_change = "Q016",
                                        .ask_to_delete = "Q018"};

// A sum asks for two shifts on one element: ScrollView moves up and grows taller as well.
constexpr LayoutShift kListShifts[] = {{"HeaderbackImage", Shift::Up},
                                       {"BoardViewTitle", Shift::Up},
                                       {"btnBack", Shift::Up},
                                       {"HeaderMenu", Shift::Up},
                                       {"ScrollView", Shift::Up + Shift::Taller}};

// The parts move away from each other around BoardDetail: header, writer, title and btnDelete go
// up, while the line, the help text and the save button go down. BoardDetail itself moves up and
// grows.
constexpr LayoutShift kEditorShifts[] = {
    {"HeaderbackImage", Shift::Up}, {"BoardViewTitle", Shift::Up},
    {"BoardWriter", Shift::Up},     {"btnBack", Shift::Up},
    {"WriteTitle", Shift::Up},      {"BoardDetail", Shift::Up + Shift::Taller},
    {"Line1", Shift::Down},         {"HelpText", Shift::Down},
    {"btnOpenSave", Shift::Down},   {"btnDelete", Shift::Up}};

}  // namespace

// ---- The list

BoardMgmt::BoardMgmt() : EntryBoard(kPostList, kBoardPlace) {}

// Finds the list through the element "SceneControl", so it is meant for use while the board's
// scene is loaded.
BoardMgmt& BoardMgmt::Current() { return Scene::Get<BoardMgmt>("SceneControl"); }

// Returns a reference to the time kept in AppConst, so it is shared beyond this one object.
FetchTime& BoardMgmt::Fetched() { return AppConst->SERVER_LAST_GETTIME_BOARD_LIST; }

Element& BoardMgmt::Column() { return Scene::Object(kBoardPlace.list_view)["BoardParent"]; }

void BoardMgmt::SetUpRow(Element& row, const Record& post) {
  // A row starts closed. From here on btnHidden is shown together with the comments and btnDetail
  // without them, a pairing that BoardReplyPapulate and BoardReplyUnPapulate keep up.
  row.SetShown("CommentGroup", false);
  row.SetShown("btnHidden", false);
  row.SetShown("btnDetail", true);
  Element* group = &row["CommentGroup"];
  row["btnDetail"].SetOnClick(
      this, [this, &row, post] { BoardReplyPapulate(&row["btnDetail"], &row, post); });
  row["btnHidden"].SetOnClick(this,
                              [this, &row] { BoardReplyUnPapulate(&row["btnHidden"], &row); });
  // The comments are made when they are first opened.
  group->WhenMade(this, [this, &row, group, post] {
    // This button lies inside the comment group, so it can be looked up only once the group has
    // been made.
    Element& write = (*group)["btnBoardReplyWrite"];
    write.SetOnClick(this, [this, &row, group, &write, post] {
      OnClick_BoardReplyOpen(&row, group, &write, post);
    });
  });
}

void BoardMgmt::FillRow(Element& row, const Record& post) {
  const QString id = post.Id("user_board_seq");
  const bool is_own = Entries::IsOwn(post);
  row.SetText("board_date", ListTime(post.Text("board_date")));
  FillAuthor(row, post);
  Element& avatar = row["ProfileImage"];
  avatar.SetOnClick(
      this, [this, &avatar, user = post.Id("user_seq")] { OnClick_Profile(&avatar, user); });
  FillEntryText(row, "board_detail", post.Text("board_detail"), kTextPadding);
  row.SetText("good_count", Counted(kLikes, post.Id("good_count")));
  row.SetText("reply_count", Counted(kComments, post.Id("reply_count")));

  Element& like = row["btnGood"];
  // Another learner's post offers the like button until the like history holds its number; an own
  // post never does. With the edit button below, an own post shows edit, another's not yet liked
  // shows like, and one already liked shows neither.
  like.SetShown(!is_own && !ClientOperationHistory::IsOperation(kPostList.like_history, id));
  like.SetOnClick(this, [this, &like, id] { OnClick_GoodUpdate(&like, id); });
  Element& edit = row["btnEdit"];
  edit.SetShown(is_own);
  edit.SetOnClick(this, [this, &edit, post] { OnClick_EditOpen(&edit, post); });
}

void BoardMgmt::OnClick_Profile(Element* button, const QString& user_seq) {
  OpenProfileCard(*this, button, user_seq);
}

// The editor gets the post as it was when the row was filled, not a newly fetched one.
void BoardMgmt::OnClick_EditOpen(Element* button, const Record& post) {
  AfterPress(button, Click::Audible,
             [post] { Scene::Get<BoardWrite>("BoardDetailView").PopupBoardDetailShow(post); });
}

void BoardMgmt::BoardReplyPapulate(Element* button, Element* row, const Record& post) {
  // The row is held by a QPointer because a redrawn list may have deleted it by the time the
  // action runs; nothing is opened then.
  AfterPress(button, Click::Silent, [row = QPointer<Element>(row), post] {
    if (!row) return;
    Element& group = (*row)["CommentGroup"];
    // The group's content is made at its first opening, so the group is shown before its
    // BoardReplyMgmt is looked up.
    group.SetShown(true);
    if (auto* comments = group.Get<BoardReplyMgmt>()) comments->GetBoardReplyData_List(row, post);
    row->SetShown("btnDetail", false);
    row->SetShown("btnHidden", true);
  });
}

// Hides the comments without destroying them. The next opening still calls GetBoardReplyData_List
// again.
void BoardMgmt::BoardReplyUnPapulate(Element* button, Element* row) {
  AfterPress(button, Click::Silent, [row = QPointer<Element>(row)] {
    if (!row) return;
    row->SetShown("CommentGroup", false);
    row->SetShown("btnDetail", true);
    row->SetShown("btnHidden", false);
  });
}

void BoardMgmt::OnClick_BoardReplyOpen(Element* row, Element* comment_group, Element* button,
                                       const Record& post) {
  AfterPress(button, Click::Audible,
             [row = QPointer<Element>(row), group = QPointer<Element>(comment_group), post] {
               auto& editor = Scene::Get<BoardReplyWrite>("BoardReplyDetailView");
               // Both fields are set at each opening and before WriteInit, because the editor is
               // one shared view and may still hold the values of an earlier use.
               editor.reply_type = "B";
               editor.parent_board_reply_seq = "0";
               editor.WriteInit(row, group, post);
             });
}

// ---- The menu

board_menu_control::board_menu_control() : EntryBoardMenu(kBoardMenu) {}

// The menu uses the same editor as a row's edit button: WriteInit starts a new post, where
// PopupBoardDetailShow brings in an existing one.
void board_menu_control::OpenNewEntry() { Scene::Get<BoardWrite>("BoardDetailView").WriteInit(); }

// ---- The editor

BoardWrite::BoardWrite() : EntryEditor(kPostEditor) {}

// Reached from the edit button, which FillRow shows only on the learner's own posts.
void BoardWrite::PopupBoardDetailShow(const Record& post) {
  OpenOwn(post.Id("user_board_seq"), post.Text("board_detail"));
}

void BoardWrite::onClick_PopupBoardwWriteHidden(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    Close();
    // The menu first: it hides the empty-list marker, which a list drawn from the table shows.
    Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnHome");
    BoardMgmt::Current().ShowFromFirstPage(kAllEntries);
  });
}

// The learner's number goes in twice, as user_seq and, beside the token, as access_user_seq. The
// token is read when the request is built, so one renewed while the editor was open is the one
// sent.
Record BoardWrite::SaveRequest(const QString& text) const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_board_seq", id()},
          {"user_seq", own},
          {"board_detail", text},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

// Carries the same fields as SaveRequest except the text, so a change to how the learner is
// identified belongs in both.
Record BoardWrite::DeleteRequest() const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_board_seq", id()},
          {"user_seq", own},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

// Ends on the learner's own posts with btnMyPage active to match, whereas
// onClick_PopupBoardwWriteHidden ends on all posts under btnHome.
void BoardWrite::GetData_Reload() {
  BoardMgmt::Current().ShowListAnew(kOwnEntries);
  Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnMyPage");
  Close();
}

// The table lasts as long as the program, so the base may refer to it without a copy. The same
// holds for the editor's table below.
boardlist_layout_resize::boardlist_layout_resize() : LayoutAdjuster(kListShifts) {}

board_detail_layout_resize::board_detail_layout_resize() : LayoutAdjuster(kEditorShifts) {}

}  // namespace velomar
