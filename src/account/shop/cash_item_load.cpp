/*
 * Runs the shop: it draws the coin and item tabs into one shared list, starts purchases and pays
 * out free coins for watched videos. Item rows come from a cached server list that is fetched
 * again once it is too old. A tap on a price leads to the buy window, by way of a question about
 * linking the account where that applies. Free coins go from a server check through the video to a
 * claim on the server. Purchases and rewards share AfterCoinsChanged to bring the screen up to
 * date.
 */
#include "account/shop/cash_item_load.h"

#include "account/shop/buy_item_window.h"
#include "account/shop/rewarded_video.h"
#include "account/shop/shop_rules.h"
#include "account/shop/shop_tabs.h"
#include "core/ads/banner_view_control.h"
#include "core/cache/server_data_collection.h"
#include "core/coins/purchase.h"
#include "core/media/main_sound.h"
#include "core/popups/popup_controls.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/device.h"
#include "platform/storage/crypto.h"
#include "study/bars/bottom_menu_control.h"
#include "study/bars/header_menu_control.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kFreeCoinsTitle{"M039"};
constexpr MessageCode kAskToWatch{"Q022"};
constexpr MessageCode kRemoveAds{"033"};
constexpr MessageCode kLinkTitle{"062"};
constexpr MessageCode kAskToLink{"Q023"};
constexpr MessageCode kWaitTitle{"036"};
constexpr MessageCode kNoVideoYet{"E015"};
constexpr MessageCode kEnoughTitle{"037"};
constexpr MessageCode kNoMoreToday{"E016"};
constexpr MessageCode kFreeCoinTitle{"038"};
constexpr MessageCode kGotCoinsTitle{"039"};
constexpr MessageCode kGotCoins{"M008"};

constexpr char kCoinTab[] = "TabCoin";
constexpr char kItemTab[] = "TabItem";

// Rows run downwards with falling y, 200 apart: 390, 190, -10 and so on.
constexpr double kFirstRowY = 390;
constexpr double kJapaneseFreeRowY = 390;
constexpr double kFreeRowY = 360;
constexpr double kRowStep = 200;
// The list container's top lies this far above the first row's middle.
constexpr double kRowsTopMargin = 110;
constexpr double kRowHalfHeight = 90;

void ShowFreeCoinMessage(const PopupContent& content) {
  auto& popup = Scene::Get<window_popup_control>("WindowFreeCoinPopUp");
  popup.SetDetailData(content, false);
  popup.Self().OpenInFront();
}

// The coins changed: the main screen shows them again, and removed ads leave at once.
void AfterCoinsChanged() {
  SetHeadeYopjonUpdate();
  // The rest matters only once ads are removed. Banner and bottom bar are found by pointer, as the
  // shop may be open in a scene without them.
  if (!AreAdsRemoved()) return;
  if (auto* banner = Scene::Find<BannerViewControl>("AdMobControl")) banner->AdMobBannerDestroy();
  if (auto* bar = Scene::Find<bottom_menu_control>("BottomMenu")) bar->Redraw();
}

}  // namespace

void SetHeadeYopjonUpdate() {
  // Other scenes are left alone, since the look-ups below expect the main screen's header and
  // bottom bar.
  if (Scene::ActiveName() != "5_main") return;
  Scene::Get<header_menu_control>("HeaderMenu").SetUserInfo();
  Scene::Get<bottom_menu_control>("BottomMenu").Redraw();
}

// ---- Start

void cash_item_load::Start() {
  // Listening starts before the first request, so this window is already in place when that
  // video's events come.
  RewardedVideo::Listen(*this);
  RewardedVideo::Request();
  Self().WhenMade(this, [this] { ShowEditionDecorations(); });
}

void cash_item_load::ShowEditionDecorations() {
  // The sales and help decorations belong to the Japanese edition outside Android; both conditions
  // must hold.
  const bool shown = !Device::IsAndroid() && AppConst->IsJapaneseEdition();
  for (Element* decoration : Self().FindAll("SalesOffImage")) decoration->SetShown(shown);
  for (Element* decoration : Self().FindAll("iOSHelp")) decoration->SetShown(shown);
}

// Both tabs draw into the same list, so each must empty it before adding rows.
void cash_item_load::ClearRows(const char* chosen_tab) {
  Child("ShopList").DestroyChildren();
  ColourTabs(Self(), {kCoinTab, kItemTab}, chosen_tab);
}

void cash_item_load::SetRowsHeight(double lowest_y) {
  // Takes the y of the lowest row. One row at 390 gives 110 + 390 - 390 + 90 = 200; three rows,
  // the lowest at -10, give 600.
  Child("ShopList").SetHeight(kRowsTopMargin + kFirstRowY - lowest_y + kRowHalfHeight);
}

// ---- The coin tab

void cash_item_load::GetCashItemData_load(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  GetCashItemData_Open(ButtonImage);
}

void cash_item_load::GetCashItemData_Open(Element* /*ButtonImage*/) {
  // Remembered so that an item list arriving late can tell whether its tab is still the chosen
  // one.
  chosen_tab_ = kCoinTab;
  LoadingView::Show();
  ClearRows(kCoinTab);
  ShowEditionDecorations();
  for (Element* effect : Self().FindAll("EffectBackImgae")) effect->SetShown(true);
  SpecialItemAdd1(0, AppConst->IsJapaneseEdition() ? kJapaneseFreeRowY : kFreeRowY);
  LoadingView::Hide();
}

void cash_item_load::SpecialItemAdd1(double x, double y) {
  Element& row = Child("ShopList").Instantiate("Prefab/CoinItemFreeObject");
  row.SetName("CoinItemFree");
  row.SetPosition({x, y});
  // This row goes straight to the reward check, without the question that OnClick_btnFreeCoin asks
  // first.
  row["cash_amount"].SetTrigger(PointerEvent::Up, this, [this] { onClick_RewardMovie(); });
  SetRowsHeight(y);
}

// ---- The item tab

void cash_item_load::GetGameItemData_load(Element* ButtonImage) {
  Pulse(ButtonImage, Click::Audible);
  chosen_tab_ = kItemTab;
  // A list that is still fresh is drawn at once; otherwise the rows of the old tab stay until the
  // reply arrives.
  IsNeedGameItemDataFromServer() ? GetGameItemDataServer() : GetGameItemDataRetreive();
}

bool cash_item_load::IsNeedGameItemDataFromServer() const {
  return AppConst->SERVER_LAST_GETTIME_GAMEITEM_LIST.IsOlderThan(kShopListMinutes);
}

void cash_item_load::GetGameItemDataServer() {
  Post("/gameitem/get/list", Envelope::Full(),
       std::bind_front(&cash_item_load::GetGameItemDataServerCallBack, this));
}

void cash_item_load::GetGameItemDataServerCallBack(const Reply& reply) {
  // A failed status leads to the error scene, while a reply that is merely not OK leaves the
  // screen and the cached list unchanged.
  if (!reply.HasStatusOk()) return Scene::Load("9_error");
  if (!reply.IsOk()) return;
  Server_Data_Collection->Server_GameItem_Data_Dictionay_Cache = reply.List();
  // Stamped only with a new list in hand, so after a failure the next visit to the tab asks again.
  AppConst->SERVER_LAST_GETTIME_GAMEITEM_LIST.Stamp();
  // The learner may have gone to the coin tab meanwhile. The list is kept for later, but drawing
  // it now would replace the coin row.
  if (chosen_tab_ == kItemTab) GetGameItemDataRetreive();
}

void cash_item_load::GetGameItemDataRetreive() {
  ClearRows(kItemTab);
  for (Element* decoration : Self().FindAll("SalesOffImage"))
    decoration->SetShown(!Device::IsAndroid() && AppConst->IsJapaneseEdition());
  for (Element* decoration : Self().FindAll("iOSHelp")) decoration->SetShown(false);

  const Rows& items = Server_Data_Collection->Server_GameItem_Data_Dictionay_Cache;
  double y = kFirstRowY;
  for (const Record& item : items) {
    // Comparing addresses finds the first row, so the background effects are hidden once, and only
    // if the list has items.
    if (&item == &items.front()) {
      for (Element* effect : Self().FindAll("EffectBackImgae")) effect->SetShown(false);
    }
    Element& row = Child("ShopList").Instantiate("Prefab/GameItemChildObject");
    row.SetName("GameItem" + item.Id("item_seq"));
    row.SetPosition({0, y});
    FillItemRow(row, item);
    y -= kRowStep;
  }
  // The ad removal row takes the place after the last item: with two items at 390 and 190 it lands
  // at -10, and with none at 390.
  SpecialItemAdd2(0, y);
}

void cash_item_load::FillItemRow(Element& row, const Record& item) {
  const ItemRowLook look = LookOf(item);
  if (!look.picture.isEmpty()) row["ItemImage"].SetSprite(look.picture);
  row.SetText("item_name", item.Text("item_name"));
  row.SetText("remark", look.remark_line);
  row.SetShown("cash_amount_sales_image1", !look.single_price);
  row.SetShown("cash_amount_sales_image2", !look.single_price);

  // The price button and the price it shows share their name; look-ups find the button first.
  Element& price = row["cash_amount"];
  Element& sales = price["cash_amount_sales"];
  // The last match is the price text inside the button, not the button itself.
  Element& amount = *price.FindAll("cash_amount").back();
  sales.SetShown(!look.single_price);
  if (!look.single_price) sales.SetText(RowPrice(item.Number("cash_amount_sales")));
  // With the sales price hidden, the remaining price moves by 15 to suit the single line.
  amount.SetPosition({0, look.single_price ? 15.0 : 0.0});
  amount.SetText(RowPrice(item.Number("cash_amount")));

  // The trigger holds its own copies of the item's values, because the cached list may be replaced
  // while the row is on screen. It passes on the plain amount, not the text formatted for the row.
  price.SetTrigger(PointerEvent::Up, this,
                   [step = PurchaseStep(look.picture), item_seq = item.Id("item_seq"),
                    item_name = item.Text("item_name"), cash_amount = item.Id("cash_amount")] {
                     step(item_seq, item_name, cash_amount);
                   });
}

void cash_item_load::SpecialItemAdd2(double x_position, double y_position) {
  Element& row = Child("ShopList").Instantiate("Prefab/CoinItemAdmobObject");
  row.SetName("CoinItemAdmob");
  row.SetPosition({x_position, y_position});
  row["cash_amount"].SetTrigger(PointerEvent::Up, this, [step = PurchaseStep()] {
    step(kNoAdsItem, kRemoveAds.Text(), QString::number(AppConst->NO_ADS_COIN));
  });
  // This row is the lowest, so its y settles the height of the whole list.
  SetRowsHeight(y_position);
}

// Chosen when the row is drawn, as a link or the review state may change later.
ItemAction cash_item_load::PurchaseStep(const QString& picture) {
  // Both actions take the same three texts, so callers need not know which one they got. The
  // picture is bound here because it is not among them.
  if (AsksToLinkFirst()) {
    return [this, picture](QString item_seq, QString item_name, QString cash_amount) {
      AlertFirebaseAuth(item_seq, item_name, cash_amount, picture);
    };
  }
  return [this, picture](QString item_seq, QString item_name, QString cash_amount) {
    onClick_btnBuy_GameItem(item_seq, item_name, cash_amount, picture);
  };
}

// ---- Buying

void cash_item_load::onClick_btnBuy_GameItem(const QString& item_seq, const QString& item_name,
                                             const QString& cash_amount, const QString& picture) {
  // Notes the item last offered. The purchase itself uses the number captured for the window
  // below, not this member.
  buy_gameitem_seq = item_seq;
  auto& window = Scene::Get<WindowBuyitemPopup>("WindowBuyItemPopUp");
  window.SetDetailData({{"item_seq", item_seq},
                        {"item_name", item_name},
                        {"item_price", BuyWindowPrice(cash_amount)},
                        {"item_picture", picture}});
  // The window keeps the number it was opened for, whatever is bought meanwhile.
  window.Confirm(this, [this, item_seq] { BuyGameItem(item_seq); });
  // Opened last, when the details and the callback are already in place.
  window.Self().OpenInFront();
}

void cash_item_load::AlertFirebaseAuth(const QString& item_seq, const QString& item_name,
                                       const QString& cash_amount, const QString& picture) {
  auto& popup = Scene::Get<confirm_window_popup_control>("WindowOkCancelPopUp");
  popup.SetDetailData({kLinkTitle, kAskToLink});
  // The first action opens the account link; the second goes on to the buy window with the same
  // item. The three texts at the end are handed to that second action.
  popup.ConfirmYesOrNo(
      this, [this] { CallFirebaseAuthPopup(); },
      [this, picture](QString seq, QString name, QString coins) {
        onClick_btnBuy_GameItem(seq, name, coins, picture);
      },
      item_seq, item_name, cash_amount);
  popup.Self().OpenInFront();
}

void cash_item_load::CallFirebaseAuthPopup() { Scene::Object("WindowSSOLoginPopUp").OpenInFront(); }

void cash_item_load::BuyGameItem(const QString& item_seq) {
  // The first callback forgets the offered item; the second refreshes the coins on screen and, if
  // ads are now removed, the banner.
  BuyWithCoins(
      *this, item_seq, [this] { buy_gameitem_seq.clear(); }, AfterCoinsChanged);
}

void cash_item_load::onClick_NoAds(Element* ButtonImage) {
  LogEvent("enter_ad_remove");
  AfterPress(ButtonImage, Click::Audible, [this] {
    // Unlike in the rows, the step is chosen at the press itself, so it follows the link state of
    // that moment.
    PurchaseStep()(kNoAdsItem, kRemoveAds.Text(), QString::number(AppConst->NO_ADS_COIN));
  });
}

// ---- Free coins

void cash_item_load::OnClick_btnFreeCoin() {
  AfterPress(Scene::Find("btnFreeCoin"), Click::Audible, [this] {
    Ask({kFreeCoinsTitle, kAskToWatch, true, "icReward"}, [this] { onClick_RewardMovie(); });
  });
}

void cash_item_load::onClick_RewardMovie() {
  // The server is asked first, as its list of rewards decides whether another video may be shown.
  Post("/item/check/reward", Envelope::Full(),
       std::bind_front(&cash_item_load::OpenRewardItemCallBack, this));
}

void cash_item_load::OpenRewardItemCallBack(const Reply& reply) {
  if (!reply.HasStatusOk()) return;
  if (!reply.IsOk()) return ShowMessage({kFreeCoinTitle, kRequestFailed});
  // Reaching the limit is enough to stop: with a limit of 5, a fifth reward is still possible but
  // a sixth is not.
  if (RewardsToday(reply.List()) >= AppConst->REWARD_MAX_COUNT)
    return ShowMessage({kEnoughTitle, kNoMoreToday});
  if (!RewardedVideo::IsLoaded()) {
    // No video is ready, so one is requested now and the learner is told to wait; a later tap
    // starts again from the server check.
    RewardedVideo::Request();
    return ShowMessage({kWaitTitle, kNoVideoYet, /*icon_type=*/false});
  }
  MainSound::MainSound_Pause();
  // Must be set before the video is shown, because the reward handler ignores a reward while this
  // is empty.
  rewardBasedVideoID = Crypto::RandomUuid();
  RewardedVideo::Show();
}

void cash_item_load::HandleRewardBasedVideoClosed() {
  // Closing resumes the music paused for the video, with or without a reward, and requests the
  // next video ahead of the next tap.
  MainSound::MainSound_Play();
  RewardedVideo::Request();
  qDebug("HandleRewardBasedVideoClosed event received");
}

void cash_item_load::HandleRewardBasedVideoRewarded(const QString& type, double amount) {
  qDebug().noquote() << "HandleRewardBasedVideoRewarded event received for " +
                            QString::number(amount) + " " + type;
  // Only a video that this window showed pays, and only once.
  if (std::exchange(rewardBasedVideoID, {}).isEmpty()) return;
  // Type and amount from the video only go to the log; the claimed item and count are fixed here.
  Post("/item/recieve/reward",
       Envelope::Full({{"item_seq", "1"}, {"item_count", "1"}, {"description", "REWARD"}}),
       std::bind_front(&cash_item_load::RecieveRewardItemCallBack, this));
}

void cash_item_load::RecieveRewardItemCallBack(const Reply& reply) {
  if (!reply.IsOk()) return ShowMessage({kFreeCoinTitle, kRequestFailed});
  ShowFreeCoinMessage({kGotCoinsTitle, kGotCoins});
  // The account is loaded again instead of adding coins locally, and the screen is redrawn through
  // the callback, after the refresh.
  RefreshUser(AfterCoinsChanged);
}

}  // namespace velomar
