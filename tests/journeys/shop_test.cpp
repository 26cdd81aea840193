/*
 * Follows the learner's coins through the shop, the purchase windows, the reward videos and the
 * coin history. CoinJourney holds the steps the tests share, and its helpers stop where outcomes
 * part, so each test answers the success message or the refusal itself. Amounts are checked
 * against a balance read beforehand, and the history is added up as a second account of the same
 * coins. Refusals and late replies are set up through http(), and coins for larger purchases come
 * from Staff(), mostly followed by a new entry so that the app learns of them.
 */
#include <span>

#include "core/popups/windows.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/scene/scene.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kBuy[] = "/user/buy/gameitem";
constexpr char kCheckReward[] = "/item/check/reward";
constexpr char kReceiveReward[] = "/item/recieve/reward";
constexpr char kBadge[] = "GameItem997";
constexpr char kFrog[] = "GameItem908";
constexpr int kVideoSeconds = 5;
constexpr int kVideoReward = 5;

class CoinJourney : public Journey {
 protected:
  static int Balance() { return GetUserTotalCoin().toInt(); }
  // The unit is trimmed and joined with exactly one space, the way the lists write amounts. The
  // price line of the purchase window uses the same message untrimmed.
  static QString InCoins(int coins) {
    return QString::number(coins) + " " + Message("012").trimmed();
  }

  void OpenShop() {
    Tap("btnCoin");
    // The shop opens on the coin tab, whose free-coin row marks that it is ready.
    WaitFor("CoinItemFree");
  }
  void OpenItems() {
    OpenShop();
    Tap("TabItem");
    WaitFor("ShopList/item_name");
  }
  // Confirms the purchase but does not wait for its outcome: the caller has to deal with the
  // success message or with the window about too few coins.
  void Buy(const QString& row) {
    Tap(row + "/cash_amount");
    Tap("WindowBuyItemPopUp/btnOK");
  }
  // Stays one second longer than the video runs, 6 for 5, because closing it early earns nothing.
  // The last wait leaves time for the reward to be fetched.
  void WatchVideo() {
    WaitFor("TestAd");
    Wait(kVideoSeconds + 1);
    Tap("btnAdClose");
    Wait(1);
  }
  void OpenCoinHistory() {
    Tap("btnTopMenu");
    Tap("btnItemBox");
    WaitFor("WindowMyItemPopUp/MyItemList");
  }
  void ExpectIosNotes(PlatformKind platform);
  // The sum of the coin history's rows, without the balance above them.
  static int LoggedCoins() {
    std::vector<Element*> rows = Scene::Object("MyItemList").Children();
    int sum = 0;
    // The first row is the balance and is skipped, so the list must already be drawn with at least
    // that row.
    for (Element* row : std::span(rows).subspan(1)) {
      // Takes what stands before the first space, sign included: a change of "-30" followed by the
      // unit adds -30.
      sum += (*row)["change_amount"].Text().section(' ', 0, 0).toInt();
    }
    return sum;
  }
};

class Coins : public CoinJourney, public testing::WithParamInterface<Phone> {};

TEST_P(Coins, AVideoPaysOnceAndTheCoinHistoryAddsUpToTheBalance) {
  EnterAsRegular(GetParam(), 2);
  const int before = Balance();
  OpenShop();
  Tap("CoinItemFree/cash_amount");
  WatchVideo();
  // One video leads to one request for the reward; a second would pay twice.
  EXPECT_EQ(http().BodiesSentTo(kReceiveReward).size(), 1);
  EXPECT_EQ(Text("WindowFreeCoinPopUp/WindowsMessage"), Message("M008"));
  Tap("WindowFreeCoinPopUp/btnClose");
  EXPECT_EQ(Balance(), before + kVideoReward);
  EXPECT_EQ(Text("HeaderMenu/btnCoin"), QString::number(Balance()));
  Tap("WindowCoinPopUp/btnClose");

  OpenCoinHistory();
  EXPECT_EQ(Text("MyItemList/cash_item_name"), Message("040") + "：" + InCoins(Balance()));
  // Holds only if the history reaches back to the learner's first coins, since nothing is added to
  // its sum.
  EXPECT_EQ(LoggedCoins(), Balance());
}

TEST_P(Coins, BuyingTakesThePriceAndTheItemAppearsAmongTheOwned) {
  EnterAsRegular(GetParam(), 1);
  Staff({"grant-coins", "newest", "100"});
  EnterAsRegular(GetParam(), 0);
  const int before = Balance();
  OpenItems();
  EXPECT_EQ(Text(QString(kBadge) + "/cash_amount[1]"), InCoins(30));
  Tap(QString(kBadge) + "/cash_amount");
  // The window shows what its row shows.
  EXPECT_EQ(At("WindowBuyItemPopUp/ItemImage").Sprite(), "Item/item_badge");
  EXPECT_EQ(Text("PriceMessage"), "・" + Message("035") + " :  30" + Message("012"));
  Tap("WindowBuyItemPopUp/btnOK");
  DismissMessage("M007");
  // The price of 30 has to agree in four places: the shop row, the purchase window, the balance
  // and, further down, the list of owned items.
  EXPECT_EQ(Balance(), before - 30);
  EXPECT_EQ(http().BodiesSentTo(kBuy).back().Text("item_seq"), "997");
  Tap("WindowCoinPopUp/btnClose");

  OpenCoinHistory();
  EXPECT_EQ(LoggedCoins(), Balance());
  Tap("MyItemTab");
  const std::vector<Element*> owned = Scene::Object("MyItemList").Children();
  // Stops the test unless there is exactly one item, since the next step reads owned[0].
  ASSERT_EQ(owned.size(), 1);
  EXPECT_EQ((*owned[0])["coin_quantity"].Text(), InCoins(30));
}

TEST_P(Coins, TooFewCoinsLeadFromThePurchaseToTheFreeCoins) {
  EnterAsRegular(GetParam(), 0);
  // The test rests on a balance too small for the item; with 25 or more the refusal might not
  // come.
  ASSERT_LT(Balance(), 25);
  OpenItems();
  Buy(kFrog);
  EXPECT_EQ(Text("WindowCoinRemainErrorPopUp/WindowsMessage"), Message("E014"));
  Tap("WindowCoinRemainErrorPopUp/btnShop");
  Wait(1);
  // The purchase began on the item tab, so the button has to switch to the coin tab as well.
  EXPECT_TRUE(Sees("CoinItemFree"));
}

INSTANTIATE_TEST_SUITE_P(, Coins, testing::ValuesIn(EveryEdition()), EditionName);

TEST_F(CoinJourney, RemovedAdsLeaveTheScreensAndGiveTheirListsTheRoom) {
  EnterAsRegular({}, 1);
  Tap("btnMypage");
  WaitFor("MyProfileBlock");
  EXPECT_TRUE(Sees("TestBanner"));
  // Kept as a number, because the page is built anew when the learner enters again.
  const double height = Scene::Object("MyPageMainView")["ScrollView"].Size().height();
  Staff({"grant-coins", "newest", "100"});
  EnterAsRegular({}, 0);
  OpenItems();
  Buy("CoinItemAdmob");
  DismissMessage("M007");
  EXPECT_TRUE(AreAdsRemoved());
  EXPECT_EQ(http().BodiesSentTo(kBuy).back().Text("item_seq"), "1000");
  Tap("WindowCoinPopUp/btnClose");
  Tap("btnMypage");
  WaitFor("MyProfileBlock");
  EXPECT_FALSE(Sees("TestBanner"));
  // The list grows by the 100 that the banner took up.
  EXPECT_EQ(Scene::Object("MyPageMainView")["ScrollView"].Size().height(), height + 100);
}

// The notes stand on the Japanese shop of iOS only.
void CoinJourney::ExpectIosNotes(PlatformKind platform) {
  const bool shown = platform == PlatformKind::Ios;
  EnterAsRegular({.edition = "jp", .platform = platform}, 1);
  // Without a back key the greetings stay; they are not what this looks at.
  while (ParkTopOpen({"WindowLoginBonusPopUp", "WindowEventPopUp", "NewsDetailView",
                      "WindowCalendarBlock", "WindowMyStageStatus", "WindowConfirmPopUp"})) {
  }
  OpenShop();
  EXPECT_EQ(Sees("iOSHelp"), shown);
  EXPECT_EQ(Sees("SalesOffImage"), shown);
  Tap("TabItem");
  WaitFor("ShopList/item_name");
  // The help text belongs to the coin tab alone, whereas the sale mark stays on both tabs.
  EXPECT_FALSE(Sees("iOSHelp"));
  EXPECT_EQ(Sees("SalesOffImage"), shown);
}

TEST_F(CoinJourney, TheJapaneseShopOnIosMarksTheSaleAndSaysWhenCoinsArrive) {
  ExpectIosNotes(PlatformKind::Ios);
}

TEST_F(CoinJourney, TheJapaneseShopOnAndroidHasNeither) { ExpectIosNotes(PlatformKind::Android); }

TEST_F(CoinJourney, AStageThatCostsTooMuchLeadsToTheShopOfTheStudyScene) {
  EnterAsRegular({}, 7);
  Tap("LevelInfoItem2/LevelImage");
  // Set just before the stage is tapped, so that the server turns the purchase down for lack of
  // coins whatever the balance is.
  http().Answer(kBuy, JsonReply(R"({"result":"-2"})"));
  Tap("Stage_ChildInstance16");
  Tap("WindowBuyStagePopUp/btnOK");
  Tap("WindowCoinRemainErrorPopUp/btnShop");
  WaitFor("CoinItemFree");
  http().Restore();
  // Read after the refused purchase, so the difference below comes from the video alone.
  const int before = Balance();
  Tap("CoinItemFree/cash_amount");
  WatchVideo();
  Tap("WindowFreeCoinPopUp/btnClose");
  EXPECT_EQ(Balance(), before + kVideoReward);
  EXPECT_EQ(Scene::ActiveName(), "6_study");
}

TEST_F(CoinJourney, TheFreeCoinButtonAsksFirstAndAVideoClosedEarlyPaysNothing) {
  EnterAsRegular({}, 1);
  const int before = Balance();
  OpenCoinHistory();
  Tap("btnFreeCoin");
  EXPECT_EQ(Text("WindowOkCancelPopUp/WindowsMessage"), Message("Q022"));
  EXPECT_EQ(Scene::Object("WindowOkCancelPopUp")["MainImage"].Sprite(), "Item/icReward");
  Tap("WindowOkCancelPopUp/btnOK");
  WaitFor("TestAd");
  // Two seconds of a video that runs for five.
  Wait(2);
  Tap("btnAdClose");
  Wait(1);
  EXPECT_TRUE(http().BodiesSentTo(kReceiveReward).empty());
  EXPECT_EQ(Balance(), before);

  // Giving up one video must not spoil the next: the same way, watched to the end, pays in full.
  Tap("btnFreeCoin");
  Tap("WindowOkCancelPopUp/btnOK");
  WatchVideo();
  Tap("WindowFreeCoinPopUp/btnClose");
  EXPECT_EQ(Balance(), before + kVideoReward);
  EXPECT_EQ(Text("HeaderMenu/btnCoin"), QString::number(Balance()));
}

TEST_F(CoinJourney, AListThatArrivesAfterTheLearnerTurnedToTheOtherTabWaitsForItsOwn) {
  EnterAsRegular({}, 1);
  OpenShop();
  http().Delay("/gameitem/get/list");
  // Asks for the items while their reply is held back, and the learner is on the coin tab again
  // before it arrives.
  Tap("TabItem");
  Tap("TabCoin");
  http().Restore();
  Wait(1);
  EXPECT_TRUE(Sees("CoinItemFree"));
  EXPECT_FALSE(Sees(kBadge));
  // What came is kept, and drawn once its tab is chosen again.
  Tap("TabItem");
  EXPECT_TRUE(Sees(kBadge));
  // Choosing the tab a second time drew the rows that had already come, without a new request.
  EXPECT_EQ(http().BodiesSentTo("/gameitem/get/list").size(), 1);
  Tap("WindowCoinPopUp/btnClose");

  OpenCoinHistory();
  http().Delay("/user/get/items");
  Tap("MyItemTab");
  Tap("YopjonLogTab");
  http().Restore();
  Wait(1);
  EXPECT_TRUE(Sees("MyItemList/cash_item_name"));
  // The learner owns nothing, so the late reply is an empty list. Its notice must not appear over
  // the coin history.
  EXPECT_FALSE(Sees("NoItemsYet"));
}

// The owned items and the coin history are two lists of one window, kept for a while each; the info
// pages keep a list of their own. None of them may show another's rows.
TEST_F(CoinJourney, TheOwnedItemsTheCoinHistoryAndTheInfoPagesKeepTheirOwnRows) {
  EnterAsRegular({}, 2);
  Staff({"grant-coins", "newest", "100"});
  EnterAsRegular({}, 0);
  OpenItems();
  Tap(QString(kBadge) + "/cash_amount");
  Tap("WindowBuyItemPopUp/btnOK");
  DismissMessage("M007");
  Tap("WindowCoinPopUp/btnClose");
  // Turns each row into one string of all its texts, so that comparing two lists compares
  // everything written in them.
  const auto rows = [] {
    QStringList texts;
    for (Element* row : Scene::Object("MyItemList").Children()) {
      QStringList row_texts;
      for (Element* part : row->Subtree()) {
        if (!part->Text().isEmpty()) row_texts << part->Text();
      }
      texts << row_texts.join(" | ");
    }
    return texts;
  };
  const auto look = [&](const char* tab) {
    Tap(tab);
    Wait(1);
    return rows();
  };
  OpenCoinHistory();
  const QStringList owned = look("MyItemTab");
  const QStringList history = look("YopjonLogTab");
  ASSERT_EQ(owned.size(), 1);
  // The balance row and at least one change of coins.
  ASSERT_GE(history.size(), 2);
  EXPECT_EQ(look("MyItemTab"), owned);
  Tap("WindowMyItemPopUp/btnClose");

  const auto info_page = [&] {
    Tap("btnTopMenu");
    Tap("btnSetting");
    WaitFor("SettingView/btnAppSetting");
    Tap("btn1");
    WaitFor("EtcTitle");
    return Text("EtcTitle");
  };
  // Fetches an info page between two looks at the lists, so that a list shared with them would
  // show up as foreign rows.
  const QString page = info_page();
  Tap("AppEtcView/btnBack");
  Tap("SettingView/btnBack");
  CloseGreetings();

  OpenCoinHistory();
  EXPECT_EQ(look("MyItemTab"), owned);
  EXPECT_EQ(look("YopjonLogTab"), history);
  Tap("WindowMyItemPopUp/btnClose");
  EXPECT_EQ(info_page(), page);
}

TEST_F(CoinJourney, NoMoreVideosPayOnceTodaysAreWatched) {
  EnterAsRegular({}, 1);
  OpenShop();
  // Today's count is put exactly at the limit, which already has to be enough for a refusal.
  http().Answer(kCheckReward,
                JsonReply(QByteArray(R"({"result":"OK","data":[{"today_reward_count":)") +
                          QByteArray::number(AppConst->REWARD_MAX_COUNT) + "}]}"));
  Tap("CoinItemFree/cash_amount");
  DismissMessage("E016");
  // The count is checked before the video starts, so the learner does not watch one in vain.
  EXPECT_FALSE(Sees("TestAd"));
  http().Restore();
  // When the check itself fails, the learner gets an error message and no video, instead of one
  // that might not pay.
  http().Answer(kCheckReward, JsonReply(R"({"result":"-1"})"));
  Tap("CoinItemFree/cash_amount");
  DismissMessage("E001");
  EXPECT_TRUE(http().BodiesSentTo(kReceiveReward).empty());
}

TEST_F(CoinJourney, WhileInReviewAnUnlinkedLearnerIsFirstAskedToLinkAnAccount) {
  EnterAsRegular({}, 1);
  // With this set to "Y", a learner without a linked account gets the question about linking
  // before the purchase window.
  SetReviewVresion("Y");
  OpenItems();
  Tap(QString(kBadge) + "/cash_amount");
  EXPECT_EQ(Text("WindowOkCancelPopUp/WindowsMessage"), Message("Q023"));
  Tap("WindowOkCancelPopUp/btnOK");
  EXPECT_TRUE(Sees("WindowSSOLoginPopUp"));
  // Going on as a guest links nothing, so the next tap on the item asks again.
  Tap("WindowSSOLoginPopUp/BtnGuestSignIn");

  Tap(QString(kBadge) + "/cash_amount");
  // Declining does not end the purchase: it goes on to the usual window, which still has to show
  // the item that was tapped.
  Tap("WindowOkCancelPopUp/btnClose");
  EXPECT_TRUE(Sees("WindowBuyItemPopUp"));
  EXPECT_EQ(At("WindowBuyItemPopUp/ItemImage").Sprite(), "Item/item_badge");
  EXPECT_TRUE(http().BodiesSentTo(kBuy).empty());
}

}  // namespace
}  // namespace velomar
