/*
 * The chooser lays eight views in a row, fills them from a list of avatar items and gives each a
 * select or a buy button according to the quantity owned. The list and the time it was fetched
 * outlive the view, so opening it again may need no request. Buying goes through a shared window
 * and then fetches the list afresh; choosing asks first, posts the number and closes the view once
 * the server agrees. The paging component keeps the number of the centred avatar and glides the
 * views around it, so the layout and that number have to be reset together.
 */
#include "account/avatar/profile_slide_setup.h"

#include "account/shop/buy_item_window.h"
#include "account/shop/shop_rules.h"
#include "core/ads/banner_view_control.h"
#include "core/coins/purchase.h"
#include "core/effects/small_effects.h"
#include "core/prefs/preferences.h"
#include "core/profile/myprofile_setup.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kAvatarTitle{"026"};
constexpr MessageCode kAskToUseAvatar{"Q007"};
constexpr MessageCode kChooseFirst{"E004"};
constexpr char kViewPrefix[] = "CharacterView";
constexpr double kViewY = -250;
constexpr QPointF kButtonPlace(0, -440);

// The avatars and whether the learner owns them, kept for the whole run.
constinit RunWide<Rows> Server_Data_Dictionay_Cache;

Element& AvatarView(int number) { return Scene::Object(kViewPrefix + QString::number(number)); }

// Used after a purchase and after a change of avatar. A scene without the block is fine; nothing
// is drawn then.
void RedrawProfileBlock() {
  if (auto* block = Scene::Find<myprofile_setup>("MyProfileBlock"))
    block->myprofile_setup_control();
}

}  // namespace

int AvatarViewNumber(const QString& name) {
  if (!name.startsWith(kViewPrefix)) return 0;
  // Text that is no number converts to 0, and the range check turns "CharacterView9" into 0 as
  // well, so callers need to test for 0 alone.
  const int number = name.mid(int(std::strlen(kViewPrefix))).toInt();
  return number >= 1 && number <= kAvatarCount ? number : 0;
}

// ---- Showing the avatars

void profile_slide_setup::SetProfileImageList() {
  // The paging component must sit on the same element as this one. Its number goes back to 1
  // because the positions set below are those with the first avatar in the centre.
  Self().Get<profile_slide_effect>()->Reset();
  for (int number = 1; number <= kAvatarCount; ++number) {
    Element& view = AvatarView(number);
    // A glide still under way would carry the view off again.
    if (auto* glide = view.Get<swipe_move_horizontal>()) glide->movestart = false;
    // View 1 stands at 0, view 2 at 900 and view 8 at 6300, the same places that MoveViews works
    // out for a current avatar of 1.
    view.SetPosition({kAvatarSpacing * (number - 1), kViewY});
  }
  GetProfileUserItem();
}

void profile_slide_setup::GetProfileUserItem() {
  // The age of the list decides: an old one is fetched and drawn when the reply comes, a recent
  // one is drawn at once from the cache.
  if (AppConst->SERVER_LAST_GETTIME_USERPROFILE_LIST.IsOlderThan(AppConst->SERVER_IDLE_MMINITUES))
    return GetDataServer();
  GetDataRetreive();
}

void profile_slide_setup::GetDataServer() {
  Post("/user/item/get", Envelope::Full(),
       std::bind_front(&profile_slide_setup::GetDataServerCallBack, this));
}

void profile_slide_setup::GetDataServerCallBack(const Reply& reply) {
  if (!reply.IsOk()) return;
  *Server_Data_Dictionay_Cache = reply.List();
  // The time is stamped only after a good reply has replaced the list. After a failed one the old
  // time stands, so the next opening does not take the list for a new one.
  AppConst->SERVER_LAST_GETTIME_USERPROFILE_LIST.Stamp();
  GetDataRetreive();
}

void profile_slide_setup::GetDataRetreive() {
  for (const Record& avatar : *Server_Data_Dictionay_Cache) {
    // Only the eight views are named by the server; any other remark is passed over.
    const int number = AvatarViewNumber(avatar.Text("remark"));
    if (number == 0) continue;
    Element& view = AvatarView(number);
    // Each record sets up one of the two buttons and hides the other, so a view drawn as unowned
    // turns into an owned one when the list is drawn again after a purchase.
    if (avatar.Number("quantity") > 0) {
      SetBuyedProfile(view, avatar.Text("item_name"));
    } else {
      SetNotBuyedProfile(view, avatar.Id("item_seq"), avatar.Text("item_name"),
                         avatar.Id("cash_amount"));
    }
  }
}

void profile_slide_setup::SetBuyedProfile(Element& view, const QString& item_name) {
  view.SetShown("btnBuyItem", false);
  Element& select = view["btnSelect"];
  select.SetShown(true);
  select.SetPosition(kButtonPlace);
  view.SetText("CharacterName", item_name);
}

void profile_slide_setup::SetNotBuyedProfile(Element& view, const QString& item_seq,
                                             const QString& item_name, const QString& price) {
  Element& buy = view["btnBuyItem"];
  buy.SetShown(true);
  buy.SetPosition(kButtonPlace);
  buy.SetTrigger(PointerEvent::Up, this,
                 [this, item_seq, item_name, price, picture = AvatarPicture(view.Name())] {
                   // The handler runs long after this method has returned, so it holds copies of
                   // the texts. It passes on the bare price, without the unit that is added for
                   // display below.
                   onClick_btnBuy_GameItem(item_seq, item_name, price, picture);
                 });
  view.SetText("CoinImage", price + kCoinsUnit.Text());
  view.SetShown("btnSelect", false);
  view.SetText("CharacterName", item_name);
}

// ---- Buying

void profile_slide_setup::onClick_btnBuy_GameItem(const QString& item_seq, const QString& item_name,
                                                  const QString& price, const QString& picture) {
  // Remembers which item the purchase is about until BuyGameItem's first callback empties it
  // again.
  buy_gameitem_seq = item_seq;
  auto& window = Scene::Get<WindowBuyitemPopup>("WindowBuyItemPopUp");
  window.SetDetailData({{"item_seq", item_seq},
                        {"item_name", item_name},
                        {"item_price", BuyWindowPrice(price)},
                        {"item_picture", picture}});
  window.Confirm(this, [this, item_seq] { BuyGameItem(item_seq); });
  window.Self().OpenInFront();
}

void profile_slide_setup::BuyGameItem(const QString& item_seq) {
  BuyWithCoins(
      *this, item_seq, [this] { buy_gameitem_seq.clear(); },
      [this] {
        RedrawProfileBlock();
        // Asks the server directly. GetProfileUserItem could find the cached list still recent and
        // draw the avatar as unowned, as it was before the purchase.
        GetDataServer();
      });
}

// ---- Choosing

void profile_slide_setup::onClick_Register(const QString& avatar_number) {
  // Here the choice is the bare number, such as "3", and not the name of a view; it is posted as
  // it stands.
  SelectedCharacter = avatar_number;
  Element* button = Scene::Find(kViewPrefix + avatar_number);
  // The button only serves the press effect. If the view is not found, a null goes in its place
  // and the choice still counts.
  AfterPress(button ? button->Find("btnSelect") : nullptr, Click::Audible,
             [this] { ProfileSave_Act(); });
}

void profile_slide_setup::ProfileSave_Act() {
  if (SelectedCharacter.isEmpty()) return ShowMessage({kAvatarTitle, kChooseFirst});
  // The number is copied into the question, so the answer applies to the avatar that was asked
  // about even if SelectedCharacter changes meanwhile.
  Ask({kAvatarTitle, kAskToUseAvatar},
      [this, avatar_number = SelectedCharacter] { User_Register(avatar_number); });
}

void profile_slide_setup::User_Register(const QString& avatar_number) {
  Post("/user/udpate/info",
       Envelope::FullWithNumber({{"user_name", GetUserName()}, {"user_profile", avatar_number}}),
       std::bind_front(&profile_slide_setup::UserUpdateCallBack, this, avatar_number));
}

void profile_slide_setup::UserUpdateCallBack(const QString& avatar_number, const Reply& reply) {
  if (reply.Result() != "OK") return;
  // The new number is stored before the profile block is redrawn and the chooser closed; a refused
  // change gets to none of these steps.
  SetUserProfile(avatar_number);
  RedrawProfileBlock();
  OnClick_Back();
}

void profile_slide_setup::OnClick_Back() {
  // Puts the views back before parking, so the first avatar is in the centre again. This may also
  // send a request when the list has grown old.
  SetProfileImageList();
  BannerViewControl::AdMobBannerShow();
  Self().Park();
}

// ---- Paging

void profile_slide_effect::Update() {
  const Swipe swipe = swipes_.Read();
  if (swipe == Swipe::Forward) Next_Move_Profie();
  if (swipe == Swipe::Back) Pre_Move_profile();
}

void profile_slide_effect::Next_Move_Profie() {
  // Swipes are read in every Update, even while the chooser is closed, so without this test a
  // swipe on another panel would turn its pages.
  if (!Self().IsOpen()) return;
  // At the last avatar the number stays at 8 and the views glide to the places they already have;
  // there is no wrapping round.
  if (current_profile < kAvatarCount) ++current_profile;
  MoveViews();
}

void profile_slide_effect::Pre_Move_profile() {
  if (!Self().IsOpen()) return;
  if (current_profile > 1) --current_profile;
  MoveViews();
}

// Only the eight avatar views move, whatever else carries the same tag.
void profile_slide_effect::MoveViews() {
  for (Element* view : Scene::FindTagged("ActiveSlide")) {
    const int number = AvatarViewNumber(view->Name());
    if (number == 0) continue;
    // With avatar 3 current, view 1 goes to -1800, view 3 to 0 and view 4 to 900. The height of
    // each view is kept.
    view->Ensure<swipe_move_horizontal>().GlideTo(
        {(number - current_profile) * kAvatarSpacing, view->Position().y()});
  }
}

}  // namespace velomar
