/*
 * Leads learners through the free board, the question board and the ranking by taps and typed
 * text, then checks both the requests sent and what the screens show. WithEntries adds the shared
 * steps of opening a board, writing and liking to either journey fixture. Some tests let several
 * learners meet through what the server keeps between their visits; others put made-up, failing or
 * late replies in the way with `stand_in`, Answer and Delay. The steps of a test build on each
 * other: ids, counts, coins and ranks read early are what later checks compare with.
 */
#include "community/ranking/rangking_view_control.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/scene/node.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_node.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kPostSave[] = "/board/update/info";

// A stand-in page of posts, numbered down from `newest`.
QByteArray Posts(int newest, int count, const QString& text = "post") {
  QStringList rows;
  for (int id = newest; id > newest - count; --id) {
    // The first arg fills both places of %1 and the second fills %2, so the number stands in the
    // text too: Posts(99, 1, "mine") is one post that reads "mine 99".
    rows << QString(R"({"user_board_seq":%1,"user_seq":1,"board_detail":"%2 %1",)"
                    R"("board_date":"2026/12/01 10:00:00","good_count":0,"reply_count":0,)"
                    R"("user_name":"Sample","user_profile":2})")
                .arg(id)
                .arg(text);
  }
  return R"({"result":"OK","data":[)" + rows.join(',').toUtf8() + "]}";
}

// Counts direct children by name, so whatever else stands in the list is left out.
int PostsOnScreen() {
  int count = 0;
  for (Element* row : Scene::Object("BoardParent").Children())
    count += row->Name() == "BoardDetail";
  return count;
}

// In the order of sending, with repeats kept: a page that was asked for twice appears twice.
QStringList PagesAsked(const Rows& bodies) {
  QStringList pages;
  for (const Record& body : bodies) pages << body.Text("paging");
  return pages;
}

// Writing and liking, as every community screen offers them.
template <class Base>
class WithEntries : public Base {
 protected:
  // Back on the main screen, with the day's gift taken.
  void EnterAgain(const Phone& phone) {
    // The base is a template parameter, so its members are found only through `this->`.
    this->Enter(phone);
    this->CloseGreetings();
  }

  // The first board of the day asks a new learner for a nickname; these learners keep theirs.
  void OpenBoard(const QString& button) {
    this->Tap(button);
    this->Wait(1);
    // Without the request the board is already in front, and the Back below would leave it for the
    // main screen.
    if (!this->Sees("WindowConfirmPopUp/btnClose")) return;
    this->Tap("WindowConfirmPopUp/btnClose");
    this->Back();
  }

  void Write(const QString& editor, const QString& text) {
    // The editors of posts and of replies both name their field BoardDetail; only the question
    // editor has a name of its own.
    this->Type(editor + "/" + (editor == "QuestionDetailView" ? "QuestionDetail" : "BoardDetail"),
               text);
    this->Tap(editor + "/btnOpenSave");
    // Not every save asks for a confirmation, so OK is tapped only where the window stands.
    if (this->Sees("WindowOkCancelPopUp/btnOK")) this->Tap("WindowOkCancelPopUp/btnOK");
  }

  // Works once for each row and learner, since the button is gone after a like.
  void Like(const QString& row) {
    this->Tap(row + "/btnGood");
    this->Tap("WindowOkCancelPopUp/btnOK");
    this->DismissMessage("M002");
  }

  static QString Counted(const char* code, int count) {
    return Journey::Message(code) + ": " + QString::number(count);
  }
};

using CommunityJourney = WithEntries<Journey>;

TEST_F(CommunityJourney, TwoLearnersMeetOnTheBoardAndInTheRanking) {
  EnterAsRegular({.name = "mina"}, 3);
  const QString mina = GetUserName();
  OpenBoard("btnBoard");
  Tap("btnWrite");
  Write("BoardDetailView", "Hello \"everyone\"! 안녕하세요 😀");
  // The straight quotes are replaced before the text is sent, so the request and the row show the
  // same ” while the Korean and the emoji stay as typed.
  EXPECT_EQ(http().BodiesSentTo(kPostSave).back().Text("board_detail"),
            "Hello ”everyone”! 안녕하세요 😀");
  EXPECT_EQ(Text("BoardDetail/board_detail"), "Hello ”everyone”! 안녕하세요 😀");
  EXPECT_TRUE(Sees("BoardDetail/btnEdit"));
  // The writer may edit a post but not like it; for jun below the like button is there until it is
  // used.
  EXPECT_FALSE(At("BoardDetail")["btnGood"].IsShown());

  EnterAsRegular({.name = "jun"}, 1);
  const QString jun = GetUserName();
  OpenBoard("btnBoard");
  EXPECT_EQ(Text("BoardDetail/user_name"), mina);
  Like("BoardDetail");
  EXPECT_EQ(Text("BoardDetail/good_count"), Counted("002", 1));
  EXPECT_FALSE(At("BoardDetail")["btnGood"].IsShown());
  Tap("BoardDetail/btnDetail");
  EXPECT_TRUE(Sees("BoardDetail/BoardReplyParent/NodataFound"));
  LookForOverlaps();
  Tap("BoardDetail/btnBoardReplyWrite");
  Write("BoardReplyDetailView", "반가워요! よろしく。Rất vui được gặp bạn.");
  EXPECT_EQ(Text("BoardDetail/reply_count"), Counted("058", 1));
  EXPECT_EQ(Text("BoardReplyDetail/board_reply_detail"),
            "반가워요! よろしく。Rất vui được gặp bạn.");
  EXPECT_FALSE(Sees("BoardDetail/BoardReplyParent/NodataFound"));

  // The count stays when the list is drawn again from what the app holds.
  Tap("btnHelp");
  Tap("WindowBoardHelp/btnClose");
  Tap("btnWrite");
  Tap("BoardDetailView/btnBack");
  EXPECT_EQ(Text("BoardDetail/reply_count"), Counted("058", 1));

  // The name leads back to the account made above, so this visit shows mina what jun left on her
  // post.
  EnterAgain({.name = "mina"});
  OpenBoard("btnBoard");
  EXPECT_EQ(Text("BoardDetail/good_count"), Counted("002", 1));
  Tap("BoardDetail/btnDetail");
  EXPECT_EQ(Text("BoardReplyDetail/user_name"), jun);
  Like("BoardReplyDetail");
  EXPECT_EQ(Text("BoardReplyDetail/good_count"), Counted("002", 1));
  Tap("BoardReplyDetail/btnReplyWrite");
  Write("BoardReplyDetailView", "고마워요!");
  const Record reply = http().BodiesSentTo("/v2/boardreply/update/info").back();
  EXPECT_EQ(reply.Text("reply_type"), "R");
  // The like just sent carried the id of jun's comment, so that request tells which parent the
  // reply has to name.
  EXPECT_EQ(reply.Text("parent_board_reply_seq"),
            http().BodiesSentTo("/reply/update/good").back().Text("user_board_reply_seq"));
  EXPECT_EQ(Text("BoardDetail/reply_count"), Counted("058", 2));
  // Rows of one name are numbered from 0 down the list: [0] is jun's comment and [1] is the reply
  // to it, which alone shows the arrow.
  EXPECT_FALSE(At("BoardReplyDetail[0]")["ReplyImage"].IsShown());
  EXPECT_TRUE(At("BoardReplyDetail[1]")["ReplyImage"].IsShown());
  // The reply stands indented under the comment: its avatar 60 lower in its row, below the arrow.
  const auto avatar_drop = [&](const QString& row) {
    return At(row).ScreenRect().bottom() - At(row + "/ProfileImage").ScreenRect().bottom();
  };
  EXPECT_EQ(avatar_drop("BoardReplyDetail[1]") - avatar_drop("BoardReplyDetail[0]"), 60);
  LookForOverlaps();
  ExpectNoOverlapsFound();

  // The reply is changed, keeping what it answers, and taken back.
  Tap("BoardReplyDetail[1]/btnEdit");
  Write("BoardReplyDetailView", "정말 고마워요!");
  EXPECT_EQ(http().BodiesSentTo("/v2/boardreply/update/info").back().Text("parent_board_reply_seq"),
            reply.Text("parent_board_reply_seq"));
  EXPECT_EQ(Text("BoardReplyDetail[1]/board_reply_detail"), "정말 고마워요!");
  // Deleting is offered inside the editor. It takes only the reply away, so the count falls from 2
  // to 1 and jun's comment stays.
  Tap("BoardReplyDetail[1]/btnEdit");
  Tap("BoardReplyDetailView/btnDelete");
  Tap("WindowOkCancelPopUp/btnOK");
  EXPECT_EQ(Text("BoardDetail/reply_count"), Counted("058", 1));
  EXPECT_EQ(Text("BoardReplyDetail/board_reply_detail"),
            "반가워요! よろしく。Rất vui được gặp bạn.");
  Tap("BoardReplyDetail/ProfileImage");
  WaitFor("UserProfileView/NickName");
  EXPECT_EQ(Text("UserProfileView/NickName"), jun);
  Back();

  Tap("BoardListView/btnBack");
  CloseGreetings();
  Tap("btnRanking");
  WaitFor("RangkingButton1");
  Tap("RangkingButton1");
  EXPECT_EQ(Text("MyRangkingItem/rangking"), "4");
  // The 3 is the number given to EnterAsRegular for mina. With jun's 1 it puts her above him in
  // the list.
  EXPECT_EQ(Text("MyRangkingItem/rangking_data"), Percent(3, AppConst->TOTAL_STATGE_COUNT));
  // Rows count from 0 and ranks from 1, so rank 4 is row [3].
  EXPECT_EQ(Text("RangkingDetail[3]/user_name"), mina);
  EXPECT_EQ(Text("RangkingDetail[4]/user_name"), "Sample Leo");
  EXPECT_EQ(Text("RangkingDetail[5]/user_name"), jun);
  // The learner's own card offers no editing where no editor stands.
  Tap("MyRangkingItem/ProfileImage");
  WaitFor("UserProfileView/NickName");
  EXPECT_EQ(Text("UserProfileView/NickName"), mina);
  EXPECT_FALSE(At("UserProfileView")["btnNickNameEdit"].IsShown());
  Back();
}

TEST_F(CommunityJourney, AQuestionIsPaidOnceAndItsAnswerLinksOut) {
  EnterAsRegular({.name = "mina"}, 1);
  Staff({"grant-coins", "newest", "100"});
  // The grant is made on the server, behind the app's back; entering again brings the new total
  // into the app.
  EnterAgain({.name = "mina"});
  const int coins = GetUserTotalCoin().toInt();
  // Read before the question is sent, as it decides two later checks: with a ticket the item is
  // 998 and the coins stay, without one the item is 999 and QUESTION_COIN is taken off.
  const bool is_free = GetQuestionFreeTicket() == "Y";
  const int coins_after = is_free ? coins : coins - AppConst->QUESTION_COIN;
  OpenBoard("btnQuestion");
  Tap("btnWrite");
  Write("QuestionDetailView", "How do I say thank you? See https://example.org/thanks");
  EXPECT_EQ(http().BodiesSentTo("/question/update/info").back().Text("item_seq"),
            is_free ? "998" : "999");
  EXPECT_FALSE(Sees("QuestionDetailView/btnOpenSave"));
  EXPECT_EQ(Text("QuestionDetail/question_status"), Message("003"));
  const Rgb waiting_look = At("QuestionDetail/question_status").Tint();
  EXPECT_FALSE(Sees("QuestionDetail/btnDetail"));
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins_after);

  // An edit costs nothing.
  Tap("QuestionDetail/btnEdit");
  Write("QuestionDetailView", "How do I say thank you politely?");
  EXPECT_EQ(Text("QuestionDetail/question_detail"), "How do I say thank you politely?");
  Wait(1);

  const QString waiting = Staff({"questions"});
  // The id is what stands before the first tab of the staff's list; the answer command needs it.
  const QString id = waiting.section('\t', 0, 0).trimmed();
  ASSERT_TRUE(waiting.contains("thank you politely")) << waiting.toStdString();
  Staff({"answer", id, "고마워요 (gomawoyo). More: https://example.org/thanks?x=1 thanks"});
  EnterAgain({.name = "mina"});
  // The balance is still the one after the first save, so neither the edit nor the answer has cost
  // anything.
  EXPECT_EQ(GetUserTotalCoin().toInt(), coins_after);
  OpenBoard("btnQuestion");
  Tap("btnMyPage");
  EXPECT_EQ(Text("QuestionDetail/question_status"), Message("004"));
  // The two states are told apart at a glance.
  EXPECT_NE(At("QuestionDetail/question_status").Tint(), waiting_look);
  Tap("QuestionDetail/btnDetail");
  EXPECT_TRUE(Sees("QuestionDetail/answer_context"));
  // A link ends where the white space begins.
  auto* answer =
      qobject_cast<TextNode*>(&At("QuestionDetail/answer_context").TextElement()->node());
  // The cast gives null if the element is drawn by another kind of node, and the next line would
  // then crash the whole run.
  ASSERT_NE(answer, nullptr);
  answer->activateLink("0");
  // The address keeps its query, ?x=1, and leaves out the word "thanks" after the blank.
  EXPECT_EQ(app().opened_addresses().back(), "https://example.org/thanks?x=1");
  Tap("QuestionDetail/btnHidden");
  EXPECT_FALSE(Sees("QuestionDetail/answer_context"));

  // An answered question keeps its text, and can still be taken back.
  Tap("QuestionDetail/btnEdit");
  EXPECT_FALSE(At("QuestionDetailView/QuestionDetail").node().interactable());
  Tap("QuestionDetailView/btnDelete");
  Tap("WindowOkCancelPopUp/btnOK");
  EXPECT_TRUE(Sees("NodataFound"));
}

TEST_F(CommunityJourney, APrivateQuestionIsShownOnlyToItsAsker) {
  EnterAsRegular({.name = "mina"}, 1);
  Staff({"grant-coins", "newest", "100"});
  EnterAgain({.name = "mina"});
  OpenBoard("btnQuestion");
  Tap("btnWrite");
  Type("QuestionDetailView/QuestionDetail", "Is 저 more polite than 나?");
  Tap("btnHiddenSave");
  // A new learner holds no ticket, so the price is named, with one blank before the unit.
  EXPECT_EQ(Text("WindowOkCancelPopUp/WindowsMessage"),
            Message("Q002") + "\n (" + Message("011") + "：" +
                QString::number(AppConst->QUESTION_COIN) + " " + Message("012").trimmed() + ")");
  // The coins are counted again after the question is sent; the learner may move on meanwhile.
  http().Delay("/user/auth/info");
  Tap("WindowOkCancelPopUp/btnOK");
  EXPECT_EQ(http().BodiesSentTo("/question/update/info").back().Text("question_open_yn"), "N");
  EXPECT_EQ(Text("QuestionDetail/question_detail"), "Is 저 more polite than 나?");
  // After the save the list stands under btnMyPage, so this is the tint of a chosen tab. The same
  // tint has to move to btnHome below.
  const Rgb chosen = At("btnMyPage/Icon").Tint();
  Tap("btnHome");
  // The held reply comes only now, after the tab was changed. It must neither redraw the list nor
  // turn the tab back.
  http().Restore();
  Wait(1);
  EXPECT_EQ(Text("QuestionDetail/question_detail"), "Is 저 more polite than 나?");
  EXPECT_EQ(At("btnHome/Icon").Tint(), chosen);
  EXPECT_NE(At("btnMyPage/Icon").Tint(), chosen);

  EnterAsRegular({.name = "jun"}, 1);
  OpenBoard("btnQuestion");
  EXPECT_NE(Text("QuestionDetail/question_detail"), "Is 저 more polite than 나?");
}

TEST_F(CommunityJourney, TheBackKeyClosesTheShopOfAQuestionThatCostsTooMuchFirst) {
  EnterAsRegular({}, 1);
  OpenBoard("btnQuestion");
  // The result "-2" makes the app say that the coins do not suffice, whatever the learner holds.
  http().Answer("/question/update/info", JsonReply(R"({"result":"-2"})"));
  Tap("btnWrite");
  Write("QuestionDetailView", "How much is this?");
  EXPECT_EQ(Text("WindowCoinRemainErrorPopUp/WindowsMessage"), Message("E003"));
  Back();
  EXPECT_FALSE(Sees("WindowCoinRemainErrorPopUp/btnShop"));
  // Back has closed only the window, so the editor is still open to write in. Typing replaces the
  // field's text, which is why the sentence stands there once at the end.
  Write("QuestionDetailView", "How much is this?");
  Tap("WindowCoinRemainErrorPopUp/btnShop");
  WaitFor("CoinItemFree");
  Back();
  EXPECT_FALSE(Sees("CoinItemFree"));
  EXPECT_EQ(At("QuestionDetailView/QuestionDetail").Get<InputField>()->Text(), "How much is this?");
  EXPECT_TRUE(Sees("QuestionDetailView/btnOpenSave"));
}

TEST_F(CommunityJourney, AnOwnPostChangesAndGoesAndTheBackKeyStepsBack) {
  EnterAsRegular({}, 1);
  OpenBoard("btnBoard");
  Tap("btnWrite");
  // A post that is not saved yet has nothing to delete.
  EXPECT_FALSE(At("BoardDetailView/btnDelete").node().IsTappable());
  Write("BoardDetailView", "first\nlines");
  EXPECT_EQ(Text("BoardDetail/board_detail"), "first\nlines");
  Tap("BoardDetail/btnEdit");
  EXPECT_EQ(At("BoardDetailView/BoardDetail").Get<InputField>()->Text(), "first\nlines");
  Write("BoardDetailView", "second");
  EXPECT_EQ(Text("BoardDetail/board_detail"), "second");
  // The edit has to name the post it changes; 0 is no post's number.
  EXPECT_NE(http().BodiesSentTo(kPostSave).back().Text("user_board_seq"), "0");
  Tap("BoardDetail/btnEdit");
  Tap("BoardDetailView/btnDelete");
  Tap("WindowOkCancelPopUp/btnOK");
  // After a save the list shows the learner's own posts, so it is empty once the only one is
  // deleted, though others have posts on the board.
  EXPECT_TRUE(Sees("NodataFound"));

  // Help closes alone; then the own posts give way to everyone's, and those to the main screen.
  Tap("btnHelp");
  Back();
  EXPECT_FALSE(Sees("WindowBoardHelp/btnClose"));
  EXPECT_FALSE(Sees("BoardDetail"));
  Back();
  EXPECT_TRUE(Sees("BoardDetail"));
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
}

TEST_F(CommunityJourney, PagesShowEachPostOnceAndAFailedPageCanBeAskedAgain) {
  EnterAsRegular({}, 1);
  int failures = 1;
  http().stand_in = [&](const HttpRequest& request) -> std::optional<HttpResponse> {
    // Only the lists are made up here; nullopt lets any other request take its usual way.
    if (!request.url.contains("/board/get/list")) return std::nullopt;
    const Record body = Record::Parse(QString::fromUtf8(request.body));
    if (body.Text("sort") == "M") return JsonReply(Posts(99, 1, "mine"));
    if (body.Text("paging") == "0") return JsonReply(Posts(30, 10));
    // One failure: the first request for a later page finds 1 and fails, and the next finds 0 and
    // gets its posts.
    if (failures-- > 0) return JsonReply(R"({"result":"-1"})");
    // A post written since the first page pushes the second one down by one.
    return JsonReply(Posts(21, 10));
  };
  OpenBoard("btnBoard");
  EXPECT_EQ(PostsOnScreen(), 10);
  Tap("btnMore");
  // The failed page leaves the ten posts alone and does not count as read, so the next tap asks
  // for page 1 again.
  EXPECT_EQ(Text("btnMore"), Message("081"));
  EXPECT_EQ(PostsOnScreen(), 10);
  Tap("btnMore");
  EXPECT_EQ(PagesAsked(http().BodiesSentTo("/board/get/list")), QStringList({"0", "1", "1"}));
  // The first page holds 30 to 21 and the second 21 to 12. Post 21 is in both and is drawn once:
  // 10 + 9 = 19.
  EXPECT_EQ(PostsOnScreen(), 19);

  // Drawn again from what the app holds, the list goes on after its second page.
  Tap("btnWrite");
  Tap("BoardDetailView/btnBack");
  EXPECT_EQ(PostsOnScreen(), 19);
  Tap("btnMore");
  EXPECT_EQ(PagesAsked(http().BodiesSentTo("/board/get/list")).last(), "2");

  // A new visit begins at the first page.
  Tap("BoardListView/btnBack");
  CloseGreetings();
  OpenBoard("btnBoard");
  EXPECT_EQ(PagesAsked(http().BodiesSentTo("/board/get/list")).last(), "0");
  EXPECT_EQ(PostsOnScreen(), 10);

  // A page that comes after the learner has turned to another list is dropped.
  http().Delay("/board/get/list");
  Tap("btnMore");
  Tap("btnMyPage");
  // Kept over Restore and set again, so that the lists are still made up once the delay is lifted.
  const auto stand_in = http().stand_in;
  http().Restore();
  http().stand_in = stand_in;
  Wait(1);
  EXPECT_EQ(PostsOnScreen(), 1);
  EXPECT_EQ(Text("BoardDetail/board_detail"), "mine 99");
}

TEST_F(CommunityJourney, AnEmptyBoardSaysSoAlsoAfterTheEditorIsClosed) {
  EnterAsRegular({}, 1);
  // Others' posts stand on the server's board, so an empty one has to be made up, for both kinds
  // of list.
  http().stand_in = [](const HttpRequest& request) -> std::optional<HttpResponse> {
    if (!request.url.contains("/board/get/list") && !request.url.contains("/question/get/list"))
      return std::nullopt;
    return JsonReply(R"({"result":"OK","data":[]})");
  };
  // The free board, and from there the question board.
  const std::pair<const char*, const char*> boards[] = {{"btnBoard", "BoardDetailView"},
                                                        {"HeaderMenu", "QuestionDetailView"}};
  for (const auto& [button, editor] : boards) {
    OpenBoard(button);
    EXPECT_TRUE(Sees("NodataFound")) << editor;
    Tap("btnWrite");
    EXPECT_FALSE(Sees("NodataFound")) << editor;
    Tap(QString(editor) + "/btnBack");
    EXPECT_TRUE(Sees("NodataFound")) << editor;
  }
}

TEST_F(CommunityJourney, ARankingIsDrawnOnlyUnderItsOwnTab) {
  EnterAsRegular({}, 1);
  Tap("btnRanking");
  WaitFor("RangkingButton1");
  Tap("RangkingButton1");
  const QString rank = AppConst->MyRangking1;
  // "first" read as a number would give 0. With a rank of 0 the last check could not tell a kept
  // rank from an overwritten one.
  ASSERT_NE(rank, "0");

  // A late list for a tab that the learner has left waits for its tab.
  AppConst->SERVER_LAST_GETTIME_RANGKING1.MarkStale();
  http().Delay("/rangking/get/stage");
  Tap("RangkingButton1");
  // The loading view covers the tabs; a tab can still be chosen from code, as the back key's
  // screen does.
  Scene::Object("RankingView").Get<rangking_view_control>()->GetRangkingData_List(2, nullptr);
  Wait(1);
  http().Restore();
  Wait(1);
  // The unit tells the lists apart: the first row still has that of the tab chosen from code,
  // though the stage list has arrived since.
  EXPECT_TRUE(Text("RangkingDetail/rangking_data").endsWith(Message("054")));

  // A refused list gives the screen back; a rank that is no number leaves the own one alone.
  http().Answer("/rangking/get/speak", JsonReply(R"({"result":"-1"})"));
  Tap("RangkingButton4");
  // A loading view left open would cover the tabs, and the next tap could not reach them.
  EXPECT_FALSE(Scene::Object("LoadingView").IsOpen());
  AppConst->SERVER_LAST_GETTIME_RANGKING1.MarkStale();
  http().Answer("/rangking/get/stage",
                JsonReply(R"({"result":"OK","value":"first","data":[{"user_seq":1,"rank":1,)"
                          R"("complete_count":5,"user_profile":1,"user_name":"Sample"}]})"));
  Tap("RangkingButton1");
  EXPECT_EQ(AppConst->MyRangking1, rank);
  EXPECT_EQ(Text("MyRangkingItem/rangking"), rank);
}

class EveryScreen : public WithEntries<EditionJourney> {};

// Long texts in four scripts, with emoji, in every screen of the community.
TEST_P(EveryScreen, FitsLongPostsInEveryScript) {
  EnterAsRegular(GetParam(), 2);
  const QString piece = "Korean 한국어 공부 日本語の勉強 Tiếng Việt 😀🎉 ";
  QString long_text;
  while (long_text.size() < 1000) long_text += piece;
  long_text.truncate(1000);
  // The length is counted in UTF-16 units, of which an emoji takes two. A cut between them would
  // leave half a character, so that half gives way to one plain letter and the length stays 1000.
  if (long_text.back().isHighSurrogate()) long_text.back() = u'!';

  OpenBoard("btnBoard");
  Tap("btnWrite");
  // One unit over the limit, 1001, is refused with E002 and the editor stays open, so the next
  // Write needs no btnWrite. Exactly 1000 is taken whole.
  Write("BoardDetailView", long_text + "x");
  DismissMessage("E002");
  Write("BoardDetailView", long_text);
  EXPECT_EQ(http().BodiesSentTo(kPostSave).back().Text("board_detail"), long_text);
  EXPECT_EQ(Text("BoardDetail/board_detail"), long_text);
  Tap("BoardDetail/btnDetail");
  // The empty list's notice lies below the post: it is brought up to be looked at.
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  app().Swipe(middle + QPointF(0, 400), middle - QPointF(0, 300), /*fling=*/false);
  Wait(1);
  LookForOverlaps();
  Tap("BoardDetail/btnBoardReplyWrite");
  Write("BoardReplyDetailView", long_text);
  LookForOverlaps();
  Tap("btnHelp");
  Tap("WindowBoardHelp/btnClose");

  // From the free board this button leads to the question board.
  OpenBoard("HeaderMenu");
  Tap("btnWrite");
  Tap("QuestionDetailView/btnBack");
  Tap("btnHelp");
  EXPECT_TRUE(Text("WindowQuestioneHelp/WindowsMessage2Text")
                  .contains(QString::number(AppConst->QUESTION_COIN)));
  Tap("WindowQuestioneHelp/btnOK");
  Tap("btnMyPage");
  EXPECT_TRUE(Sees("NodataFound"));
  LookForOverlaps();

  Tap("QuestionListView/btnBack");
  CloseGreetings();
  Tap("btnRanking");
  WaitFor("RangkingButton1");
  for (int tab = 1; tab <= 7; ++tab) {
    Tap("RangkingButton" + QString::number(tab));
    LookForOverlaps();
  }
  Tap("btnHelp");
  // The first Back closes the help, the second leaves the ranking.
  Back();
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
  ExpectNoOverlapsFound();
}

INSTANTIATE_TEST_SUITE_P(, EveryScreen, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
