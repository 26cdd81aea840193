/*
 * Plays whole journeys through the app against a test server, once for each edition, and checks
 * what a learner meets around the main screen: the greeting windows, the news and FAQ lists, and
 * the share button. The tests act by tapping named elements, then read the result from the scene,
 * the stored preferences and the requests that http() recorded. Each journey begins with
 * EnterAnnounced or EnterAsRegular, which start from different learners. Steps inside a test build
 * on one another, so counts of coins, rows and requests hold only in the order written.
 */
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/clock.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"
#include "study/entry/calendar.h"
#include "study/news/articles.h"
#include "study/news/twitter_share_control.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kReceipt[] = "/item/recieve/login";
constexpr char kNewsList[] = "/news/get/list";
constexpr char kNewsArticle[] = "/news/get/info";
// 1440 minutes. The server's clock offset and the app's own clock are both moved by this value, so
// the two agree on what day it is.
constexpr double kMinutesOfADay = 24 * 60;

class Welcome : public EditionJourney {
 protected:
  // The windows that greet a learner on the main screen, by what each shows when it is open.
  static constexpr const char* kGreetings[] = {
      "WindowLoginBonusPopUp/btnLoginItem", "WindowEventPopUp/btnNoMore", "NewsDetailView/btnOK",
      "WindowCalendarBlock/SelectedDate", "WindowMyStageStatus/btnClose"};

  static constexpr const char* kWindows[] = {"WindowLoginBonusPopUp", "WindowEventPopUp",
                                             "NewsDetailView", "WindowCalendarBlock"};

  // The result follows the order of kGreetings, not the order in which the windows opened, and
  // ElementsAre in the tests compares against that order.
  std::vector<QString> Greetings() const {
    std::vector<QString> open;
    for (const char* window : kGreetings) {
      if (Sees(window)) open.push_back(window);
    }
    return open;
  }

  static bool HasMore(const QString& list) { return Scene::Object(list)["btnMore"].IsShown(); }

  // Counts detail buttons rather than children, and works for the news and the FAQ alike because
  // both lists keep their rows under ArticleRows.
  int Rows(const QString& list) const {
    return int(At(list + "/ArticleRows").FindAll("btnDetail").size());
  }

  // A returning learner, on a server that makes its announcements.
  void EnterAnnounced() {
    StartServer({});
    Enter(GetParam());
    EXPECT_THAT(Greetings(), testing::IsEmpty()) << "A new learner is greeted by the guide only";
    // The staff command has to come between the two entries: the first visit must show none of the
    // greetings, and the windows the tests look for belong to the second.
    Staff({"clear-stages", "newest", "1"});
    Enter(GetParam());
  }

  // The same device on the next day.
  void ComeBackTomorrow() {
    StartServer({"--clock-offset", QString::number(kMinutesOfADay)});
    Launch(GetParam());
    // The clock moves after the launch, so the day changes under a running app. That is why the
    // start button may be needed twice before the main screen is reached.
    app().MoveClock(kMinutesOfADay);
    // The long pause sends the app back to its lobby once.
    for (int start = 0; start < 2 && Scene::ActiveName() != "5_main"; ++start) Tap("btnStart");
    Wait(1);
  }
};

TEST_P(Welcome, TodaysBonusIsPaidOnceAndEachNoticeComesUntilItIsTurnedOff) {
  EnterAnnounced();
  WaitFor(kGreetings[0]);
  // Windows that greet together dim the screen once, under the one in front: the white header
  // shows through one veil, where two would all but blacken it.
  const auto open_windows = [] {
    return std::ranges::count_if(kWindows, [](const char* name) {
      const Element* window = Scene::Find(name);
      return window != nullptr && window->IsOpen();
    });
  };
  // Waits up to 20 times 0.5 seconds for the second window. With only one open, the brightness
  // check below could not tell one veil from two, hence the ASSERT that follows.
  for (int wait = 0; wait < 20 && open_windows() < 2; ++wait) Wait(0.5);
  ASSERT_GE(open_windows(), 2);
  const QString shot = QDir::temp().filePath("velomar-greetings.png");
  ASSERT_TRUE(Screen::Capture(shot));
  const QImage screen(shot);
  // Samples the header in the middle, 4 pixels below the top edge. Lightness runs from 0 to 255.
  EXPECT_GT(screen.pixelColor(screen.width() / 2, 4).lightness(), 70);
  EXPECT_EQ(Text("WindowLoginBonusPopUp/WindowMessage").section("  ", 1), "5" + Message("012"));
  const int coins = GetUserTotalCoin().toInt();
  // The delay keeps the first receipt unanswered while the second tap lands. Both taps together
  // may send one request, or the bonus would be asked for twice.
  http().Delay(kReceipt);
  Tap("WindowLoginBonusPopUp/btnLoginItem");
  Tap("WindowLoginBonusPopUp/btnLoginItem");
  http().Restore();
  Wait(1);
  EXPECT_EQ(http().BodiesSentTo(kReceipt).size(), 1);
  DismissMessage("M001");
  EXPECT_EQ(Text("HeaderMenu/btnCoin"), QString::number(coins + 5));
  EXPECT_EQ(GetLoginBonusEnable(), "0");

  EXPECT_FALSE(Text("WindowEventPopUp/EventTitle").isEmpty());
  // Turned on and off again, the toggle has still had its say.
  Tap("WindowEventPopUp/btnNoMore");
  Tap("WindowEventPopUp/btnNoMore");
  Tap("WindowEventPopUp/btnClose");
  // The stored "no more" value equals the current notice, so it was saved even though the toggle
  // ended where it began.
  EXPECT_EQ(GetEventNoticeNoMore(), GetEventNoticeNew());

  const QString title = Text("NewsDetailView/NewsTitle");
  EXPECT_FALSE(title.isEmpty());
  Tap("NewsDetailView/btnNoMore");
  Tap("NewsDetailView/btnOK");
  EXPECT_EQ(GetNewsNoMore(), AppConst->NEWS_SEQ);

  const QDate today = Time::Now().date();
  // The cell number comes from the month's grid, since it need not be the same as the day of the
  // month.
  const QString cell =
      "WindowCalendarBlock/Day" + QString::number(GridOf(today).CellOf(today.day()));
  EXPECT_EQ(Text(cell), QString::number(today.day()));
  EXPECT_TRUE(Sees(cell + "/Login"));
  Tap("WindowCalendarBlock/btnClose");
  EXPECT_TRUE(Sees("btnContinue"));

  // A second visit on the same day shows no greeting, and the app does not even ask the server for
  // the login bonus.
  Enter(GetParam());
  Wait(1);
  EXPECT_THAT(Greetings(), testing::IsEmpty());
  EXPECT_THAT(http().BodiesSentTo("/item/get/login"), testing::IsEmpty());

  // A day on, the account is old enough to be cheered on, too.
  ComeBackTomorrow();
  // Windows now come one after another: closing the status window uncovers the bonus, and taking
  // the bonus leads to the calendar. The event and news windows stay away because they were turned
  // off the day before.
  EXPECT_THAT(Greetings(), testing::ElementsAre(kGreetings[4]));
  Tap(kGreetings[4]);
  EXPECT_THAT(Greetings(), testing::ElementsAre(kGreetings[0]));
  Tap("WindowLoginBonusPopUp/btnLoginItem");
  DismissMessage("M001");
  // Two days at 5 coins each, counted from the balance read before the first receipt.
  EXPECT_EQ(Text("HeaderMenu/btnCoin"), QString::number(coins + 10));
  EXPECT_THAT(Greetings(), testing::ElementsAre(kGreetings[3]));
}

TEST_P(Welcome, AFailedReceiptKeepsTheBonusForTheNextVisit) {
  EnterAnnounced();
  http().Answer(kReceipt, JsonReply(R"({"result":"-1"})"));
  Tap("WindowLoginBonusPopUp/btnLoginItem");
  DismissMessage("E001");
  // Still "1", where a paid bonus leaves "0", so the next visit can offer it again.
  EXPECT_EQ(GetLoginBonusEnable(), "1");
}

TEST_P(Welcome, NewsPagesByRepliesAndOpensFromTheListAndTheTicker) {
  EnterAsRegular(GetParam());
  Tap("btnTopMenu");
  Tap("btnNews");
  WaitFor("NewsListView/NewsRow8");
  // The news has 8 articles, numbered from the newest down: rows 8 to 3 make the first page of 6,
  // and rows 2 and 1 the second.
  EXPECT_EQ(Rows("NewsListView"), 6);
  EXPECT_TRUE(HasMore("NewsListView"));

  // A page that does not come is asked for again, not skipped.
  http().Answer(kNewsList, JsonReply(R"({"result":"NG"})"));
  Tap("NewsListView/btnMore");
  EXPECT_EQ(Rows("NewsListView"), 6);
  http().Restore();
  Tap("NewsListView/btnMore");
  // The page number moves on only when a page arrives. Had the failed request counted, this one
  // would ask for a later page and two articles would be lost.
  EXPECT_EQ(http().BodiesSentTo(kNewsList).back().Text("paging"), "1");
  EXPECT_EQ(Rows("NewsListView"), 8);
  EXPECT_FALSE(HasMore("NewsListView"));

  const QString second = Text("NewsListView/NewsRow7/NewsTitle");
  Tap("NewsListView/NewsRow7");
  EXPECT_EQ(Text("NewsDetailView/NewsTitle"), second);
  // The confirm button and the "no more" block belong to the greeting. Opened from the list, the
  // same view goes without them.
  EXPECT_FALSE(Sees("NewsDetailView/btnOK") || Sees("NewsDetailView/NoMoreBlock"));
  Tap("NewsDetailView/btnBack");
  Tap("NewsListView/NewsRow7/btnDetail");
  // The row and its detail button open the same article, and the second opening sends no new
  // request.
  EXPECT_EQ(http().BodiesSentTo(kNewsArticle).size(), 1);

  // An article that does not come leaves the one before it unseen.
  http().Answer(kNewsArticle, JsonReply(R"({"result":"OK","data":[]})"));
  Tap("NewsDetailView/btnBack");
  Tap("NewsListView/NewsRow6");
  EXPECT_FALSE(Scene::Object("NewsDetailView").IsOpen());
  http().Restore();
  Tap("NewsListView/NewsRow7");
  EXPECT_EQ(Text("NewsDetailView/NewsTitle"), second);
  // One request for row 7 and one for row 6: row 7 opens for the third time from what was kept,
  // untouched by the failure in between.
  EXPECT_EQ(http().BodiesSentTo(kNewsArticle).size(), 2);
  Tap("NewsDetailView/btnClose");
  EXPECT_FALSE(Scene::Object("NewsListView").IsOpen() || Scene::Object("NewsDetailView").IsOpen());

  Tap("btnTopMenu");
  Tap("btnNews");
  // Opened afresh, the list starts again from its first page of 6, although all 8 rows had been
  // loaded before.
  EXPECT_EQ(Rows("NewsListView"), 6);
  const QString newest = Text("NewsListView/NewsRow8/NewsTitle");
  Tap("NewsListView/btnBack");

  ASSERT_TRUE(AppConst->TICKER_MESSAGE.contains('#'));
  Tap("HeaderMenu/TickerText");
  EXPECT_EQ(Text("NewsDetailView/NewsTitle"), newest);
}

TEST_P(Welcome, TheFaqOfMyPagePagesAndAnswers) {
  EnterAsRegular(GetParam());
  // Without the nickname prompt, which would lie over the list.
  SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
  Tap("btnMypage");
  OpenFaqList();
  WaitFor("FaqListView/FaqRow1");
  EXPECT_EQ(Rows("FaqListView"), 10);
  Tap("FaqListView/btnMore");
  // 10 rows on the first page and 2 on the second make 12, after which the button for more goes
  // away.
  EXPECT_EQ(Rows("FaqListView"), 12);
  EXPECT_FALSE(HasMore("FaqListView"));

  ScrollTo("FaqListView/FaqRow12");
  const QString question = Text("FaqListView/FaqRow12/FaqTitle");
  Tap("FaqListView/FaqRow12");
  EXPECT_EQ(Text("FaqDetailView/FaqTitle"), question);
  EXPECT_FALSE(Text("FaqDetailView/FaqContents").isEmpty());
  Tap("FaqDetailView/btnBack");
  EXPECT_TRUE(Scene::Object("FaqListView").IsOpen());
  EXPECT_FALSE(Scene::Object("FaqDetailView").IsOpen());
  Tap("FaqListView/btnBack");
  EXPECT_FALSE(Scene::Object("FaqListView").IsOpen());
}

TEST_P(Welcome, TheShareSendsANewPictureOfTheScreenOrSaysWhyItCannot) {
  EnterAsRegular(GetParam());
  const QString picture = TwitterShareControl::PicturePath();
  QFile old(picture);
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // These bytes are no image, so the picture check after the tap can pass only if the share has
  // overwritten the file.
  old.write("an old share");
  old.close();

  Tap("btnShare");
  Wait(1);
  EXPECT_FALSE(QImage(picture).isNull());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), AppConst->GetShareMessage());
  EXPECT_TRUE(AppConst->GetShareMessage().contains("Velomar"));

  // Where no picture can be written, the share gives up and says so.
  QGuiApplication::clipboard()->clear();
  // A folder with something in it now stands where the picture should go, so no file can be
  // written under that name.
  ASSERT_TRUE(QFile::remove(picture) && QDir().mkpath(picture + "/in-the-way"));
  Tap("btnShare");
  Wait(4);
  DismissMessage("E001");
  // The clipboard was cleared after the first share, so text found here would have come from the
  // failed one.
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(, Welcome, testing::ValuesIn(EveryEdition()), EditionName);

}  // namespace
}  // namespace velomar
