/*
 * Runs the question board: its rows, its menu, the question editor and the support mail. A row's
 * look follows from the question's status, which decides whether an answer can be unfolded,
 * whether others may like it and which colours it wears. The edit button passes the record to the
 * editor, which chooses its confirmation text by whether the question is new and whether a free
 * ticket is held. After a save or a delete the editor closes, the list shows the learner's own
 * questions anew and the menu moves to the matching tab. A save also refreshes the user, so that
 * the ticket mark stays right.
 */
#include "community/questions/question_mgmt.h"

#include "core/popups/windows.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/device.h"
#include "platform/net/http.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kLikes{"002"};
constexpr MessageCode kAwaitingAnswer{"003"};
constexpr MessageCode kAnswered{"004"};
constexpr MessageCode kQuestionTitle{"010"};
constexpr MessageCode kCost{"011"};
constexpr MessageCode kUseCoinsTitle{"013"};
constexpr MessageCode kTeacher{"078"};
constexpr MessageCode kNotEnoughCoins{"E003"};
constexpr MessageCode kMailSubject{"M004"};
constexpr MessageCode kMailBody{"M005"};
constexpr MessageCode kAskToChange{"Q001"};
constexpr MessageCode kAskToPay{"Q002"};
constexpr MessageCode kAskForFree{"Q015"};
// The one refusal that OnRefused handles itself.
constexpr char kTooFewCoins[] = "-2";
// Sent as item_seq, to tell a question asked with the ticket from one paid for in coins.
constexpr char kFreeQuestion[] = "998";
constexpr char kPaidQuestion[] = "999";
constexpr char kIsAnswered[] = "3";
constexpr double kTextPadding = 50;

constexpr EntryList::Form kQuestionList{.list_path = "/question/get/list",
                                        .like_path = "/question/update/good",
                                        .id_key = "user_question_seq",
                                        .like_history = ClientOperationHistory::kQuestionLikes,
                                        .like_title = "025",
                                        .row_template = "Prefab/QuestionDetail",
                                        .fails_to_error_scene = true};

// The shop's windows stand here too, for a question that costs more coins than the learner has.
const EntryBoard::Place kQuestionPlace{
    .list_view = "QuestionListView",
    .other_scene = "10_board",
    .entry_event = "enter_question",
    .back_order = QStringList{"NickNameEditView", "QuestionDetailView", "WindowQuestioneHelp",
                              "UserProfileView"} +
                  ShopWindows()};

constexpr EntryBoardMenu::Form kQuestionMenu{.list_view = "QuestionListView",
                                             .editor = "QuestionDetailView",
                                             .help_window = "WindowQuestioneHelp",
                                             .help_text = "WindowQuestioneHelp_WindowsMessage2Text",
                                             .news = &AppConstants::NEW_QUESTION_ANSWER,
                                             .news_beside_own = true};

constexpr EntryEditor::Form kQuestionEditor{.field = "QuestionDetail",
                                            .save_path = "/question/update/info",
                                            .delete_path = "/question/delete/info",
                                            .save_title = "010",
                                            .delete_title = "015",
                                            .ask_to_add = "Q002",
                                            .ask_to_change = "Q001",
                                            .ask_to_delete = "Q003"};

constexpr LayoutShift kListShifts[] = {{"HeaderbackImage", Shift::Up},
                                       {"QuestionViewTitle", Shift::Up},
                                       {"btnBack", Shift::Up},
                                       {"HeaderMenu", Shift::Up},
                                       {"ScrollView", Shift::Up + Shift::Taller}};

// The text field moves up and grows, so the line, the help text and the save buttons move down to
// make room, while the header elements move up with it.
constexpr LayoutShift kEditorShifts[] = {
    {"HeaderbackImage", Shift::Up}, {"QuestionViewTitle", Shift::Up},
    {"QuestionWriter", Shift::Up},  {"btnBack", Shift::Up},
    {"WriteTitle", Shift::Up},      {"QuestionDetail", Shift::Up + Shift::Taller},
    {"Line1", Shift::Down},         {"HelpText", Shift::Down},
    {"btnOpenSave", Shift::Down},   {"btnHiddenSave", Shift::Down},
    {"btnDelete", Shift::Up}};

// Only status "3" counts as answered; an unknown or empty status is treated as still waiting.
bool IsAnswered(const Record& question) { return question.Text("question_status") == kIsAnswered; }
// Read anew at each call, so the confirmation, the request and the menu's mark follow the ticket
// as it stands at that moment.
bool HasFreeTicket() { return GetQuestionFreeTicket() == "Y"; }

// The colours of Theme's reward and right washes and inks: waiting is orange, answered is green.
constexpr Rgb kAwaitingWash{255, 240, 220};
constexpr Rgb kAwaitingInk{184, 79, 0};
constexpr Rgb kAnsweredWash{224, 246, 233};
constexpr Rgb kAnsweredInk{18, 128, 74};

// Statuses "1" and "2" read the same to the learner. Any other status but "3" gives an empty text,
// which FillRow takes as a sign to leave the label alone.
QString StatusOf(const Record& question) {
  const QString status = question.Text("question_status");
  if (status == "1" || status == "2") return kAwaitingAnswer;
  if (status == kIsAnswered) return kAnswered;
  return {};
}

}  // namespace

// ---- The list

QuestionMgmt::QuestionMgmt() : EntryBoard(kQuestionList, kQuestionPlace) {}

QuestionMgmt& QuestionMgmt::Current() { return Scene::Get<QuestionMgmt>("SceneControl"); }

FetchTime& QuestionMgmt::Fetched() { return AppConst->SERVER_LAST_GETTIME_QUESTION_LIST; }

Element& QuestionMgmt::Column() {
  return Scene::Object(kQuestionPlace.list_view)["QuestionParent"];
}

// The answer starts folded. The button that unfolds it is offered only for an answered question,
// and from then on the two buttons take turns: one of them is shown at a time.
void QuestionMgmt::SetUpRow(Element& row, const Record& question) {
  row.SetShown("AnswerGroup", false);
  row.SetShown("btnHidden", false);
  row.SetShown("btnDetail", IsAnswered(question));
  row["btnDetail"].SetOnClick(this,
                              [this, &row] { QuestionAnswerPapulate(&row["btnDetail"], &row); });
  row["btnHidden"].SetOnClick(this,
                              [this, &row] { QuestionAnswerUnPapulate(&row["btnHidden"], &row); });
}

// Fills what every question has first and the answer last, so that an unanswered question can stop
// halfway. The click handlers hold references to elements of this row and must not outlive it.
void QuestionMgmt::FillRow(Element& row, const Record& question) {
  const QString id = question.Id("user_question_seq");
  const bool is_own = Entries::IsOwn(question);
  row.SetText("question_date", ListTime(question.Text("question_date")));
  FillAuthor(row, question);
  Element& avatar = row["ProfileImage"];
  avatar.SetOnClick(this, [this, &avatar, user = question.Id("user_seq")] {
    OpenProfileCard(*this, &avatar, user);
  });
  FillEntryText(row, "question_detail", question.Text("question_detail"), kTextPadding);
  if (const QString status = StatusOf(question); !status.isEmpty())
    row.SetText("question_status", status);
  Element& status_tag = row["question_status"];
  // An unknown status, say "7", keeps the label's present text but still gets the waiting colours,
  // since only "3" counts as answered.
  status_tag.SetTint(IsAnswered(question) ? kAnsweredWash : kAwaitingWash);
  status_tag.SetTextColor(IsAnswered(question) ? kAnsweredInk : kAwaitingInk);
  row.SetText("good_count", Counted(kLikes, question.Id("good_count")));

  Element& like = row["btnGood"];
  // Three conditions must hold: the question is another learner's, it has been answered, and this
  // device's history holds no like for it.
  like.SetShown(!is_own && IsAnswered(question) &&
                !ClientOperationHistory::IsOperation(kQuestionList.like_history, id));
  like.SetOnClick(this, [this, &like, id] { OnClick_GoodUpdate(&like, id); });
  Element& edit = row["btnEdit"];
  edit.SetShown(is_own);
  edit.SetOnClick(this, [this, &edit, question] { OnClick_EditOpen(&edit, question); });

  row.SetText("AnswerImage", kTeacher);
  // Everything below reads answer fields, so common parts of a row belong above this line.
  if (!IsAnswered(question)) return;
  row["AnswerImage"].SetSprite("Character/user");
  row.SetText("answer_date", ListTime(question.Text("answer_date")));
  // A pressed link in the teacher's answer is handed to the device to open.
  row["answer_context"].SetLinkedText(WithLineBreaks(question.Text("answer_context")),
                                      [](const QString& address) { Device::OpenAddress(address); });
}

void QuestionMgmt::OnClick_EditOpen(Element* button, const Record& question) {
  // The record is captured by value, so the handler does not depend on the row still being there.
  AfterPress(button, Click::Audible, [question] {
    Scene::Get<QuestionWrite>("QuestionDetailView").PopupQuestionDetailShow(question);
  });
}

void QuestionMgmt::QuestionAnswerPapulate(Element* button, Element* row) {
  // The list may be redrawn before the handler runs, which destroys the row; the QPointer is then
  // null and the press does nothing. A second press finds the answer already shown and changes
  // nothing either.
  AfterPress(button, Click::Silent, [row = QPointer<Element>(row)] {
    if (!row || (*row)["AnswerGroup"].IsShown()) return;
    row->SetShown("AnswerGroup", true);
    row->SetShown("btnDetail", false);
    row->SetShown("btnHidden", true);
  });
}

void QuestionMgmt::QuestionAnswerUnPapulate(Element* button, Element* row) {
  // The mirror image of QuestionAnswerPapulate: all three elements are switched together, or the
  // row would show both buttons or neither.
  AfterPress(button, Click::Silent, [row = QPointer<Element>(row)] {
    if (!row || !(*row)["AnswerGroup"].IsShown()) return;
    row->SetShown("AnswerGroup", false);
    row->SetShown("btnDetail", true);
    row->SetShown("btnHidden", false);
  });
}

// ---- The menu

question_menu_control::question_menu_control() : EntryBoardMenu(kQuestionMenu) {}

void question_menu_control::OpenNewEntry() {
  Scene::Get<QuestionWrite>("QuestionDetailView").WriteInit();
}

QString question_menu_control::HelpText() const {
  return EntryBoardMenu::HelpText().replace("???", QString::number(AppConst->QUESTION_COIN));
}

// Besides its use by the menu, this is called once the user has been refreshed after a save,
// because a free question may have used up the ticket.
void question_menu_control::MarkOffers() { Self().SetShown("FreeImage", HasFreeTicket()); }

// ---- The editor

QuestionWrite::QuestionWrite() : EntryEditor(kQuestionEditor) {}

void QuestionWrite::PopupQuestionDetailShow(const Record& question) {
  // The last argument tells the editor whether the teacher has already answered.
  OpenOwn(question.Id("user_question_seq"), question.Text("question_detail"), IsAnswered(question));
}

void QuestionWrite::OnClick_QuestionWrite(const QString& pOpenYN) {
  // Stored before Save, because SaveRequest takes the choice from this member. It keeps its value
  // until the next press.
  question_open_yn = pOpenYN;
  Save();
}

void QuestionWrite::onClick_PopupQuestionwWriteHidden(Element* button) {
  AfterPress(button, Click::Audible, [this] {
    Close();
    // The menu first: it hides the empty-list marker, which a list drawn from the table shows.
    Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnHome");
    // The list and the menu must name the same entries: kAllEntries goes with "btnHome", as
    // kOwnEntries goes with "btnMyPage" in GetData_Reload.
    QuestionMgmt::Current().ShowFromFirstPage(kAllEntries);
  });
}

// The order of the tests matters: a change is asked about without a price even when no ticket is
// held, and the ticket is looked at before coins are mentioned. With a price of 30, the last case
// adds a second line with the cost label, 30 and the coin unit in brackets.
PopupContent QuestionWrite::SaveQuestion() const {
  if (!IsNew()) return {kQuestionTitle, kAskToChange};
  if (HasFreeTicket()) return {kQuestionTitle, kAskForFree};
  const QString price = kCost + "：" + Spaced(QString::number(AppConst->QUESTION_COIN), kCoinsUnit);
  return {kUseCoinsTitle, kAskToPay + "\n (" + price + ")"};
}

// The item goes by the same ticket test as the text in SaveQuestion, so that a new question is
// sent on the terms the learner has agreed to. Keep the two in step.
Record QuestionWrite::SaveRequest(const QString& text) const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_question_seq", id()},
          {"user_seq", own},
          {"item_seq", HasFreeTicket() ? kFreeQuestion : kPaidQuestion},
          {"question_detail", text},
          {"question_open_yn", question_open_yn},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

Record QuestionWrite::DeleteRequest() const {
  const QString own = QString::number(GetUserSeq());
  return {{"user_question_seq", id()},
          {"user_seq", own},
          {"access_user_seq", own},
          {"access_token", AppConst->WEB_ACCESS_TOKEN}};
}

void QuestionWrite::OnSaved(const Reply& /*reply*/) {
  // Closed at once: a question that has been paid for must not be sent again, even when the
  // refresh of the coins fails. The refresh only tells whether the ticket is still held; the tab
  // stays the one the learner is on by then.
  GetData_Reload();
  // The menu is looked up inside the callback, not before, because the refresh ends later.
  RefreshUser([] { Scene::Get<question_menu_control>("BottomMenu").MarkOffers(); });
}

void QuestionWrite::OnDeleted(const Reply& /*reply*/) { GetData_Reload(); }

// Returning false leaves any other refusal to the caller. True means that the learner has been
// told here, and nothing in this method closes the editor or clears its text.
bool QuestionWrite::OnRefused(const Reply& reply) {
  if (reply.Result() != kTooFewCoins) return false;
  ShowNotEnoughCoins({kQuestionTitle, kNotEnoughCoins});
  return true;
}

// A question just written or deleted is the learner's own, so the list goes to the own entries
// whichever tab was open before.
void QuestionWrite::GetData_Reload() {
  Close();
  QuestionMgmt::Current().ShowListAnew(kOwnEntries);
  Scene::Get<EntryBoardMenu>("BottomMenu").SetActiveMenu("btnMyPage");
}

// ---- The support mail

QString MyEscapeURL(const QString& text) { return EscapeUrl(text).replace("+", "%20"); }

void question_view_control::SendEmail(Element* button) {
  // SendEmail_After is static and uses no object state, so it can be passed as a plain function.
  AfterPress(button, Click::Audible, SendEmail_After);
}

void question_view_control::SendEmail_After() {
  const QString line = "\n";
  const QString rule = "*********************************" + line;
  // Each part is escaped before it joins the address, line breaks included; a raw break, blank or
  // "&" would cut the body short or spoil the address.
  const QString body =
      MyEscapeURL(kMailBody) + MyEscapeURL(line) + MyEscapeURL(rule) +
      MyEscapeURL("Device   : " + Device::Model() + line) +
      MyEscapeURL("OS       : " + Device::OperatingSystem() + line) +
      MyEscapeURL("Ver      : " + Device::AppVersion() + line) +
      MyEscapeURL("Language : " + QLocale::languageToString(Device::SystemLanguage()) + line) +
      MyEscapeURL(rule);
  // The user name is escaped along with the subject: a name such as "A&B" would otherwise end the
  // subject at "A". The "?", "=" and "&" that divide the address stay outside the escaping.
  Device::OpenAddress("mailto:" + AppConst->GetCSEMail() +
                      "?subject=" + MyEscapeURL(kMailSubject + GetUserName()) + "&body=" + body);
}

questionlist_layout_resize::questionlist_layout_resize() : LayoutAdjuster(kListShifts) {}

question_detail_layout_resize::question_detail_layout_resize() : LayoutAdjuster(kEditorShifts) {}

}  // namespace velomar
