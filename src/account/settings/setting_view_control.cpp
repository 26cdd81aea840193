/*
 * Handles the taps of the settings page and the toggles of the app settings panel. Most taps go
 * through AfterPress, which gets the button and an action that opens a panel, a web address or the
 * system's share sheet. The account link entry is drawn from the stored provider code, and the
 * toggles start from stored preferences and write them back as they change. The back button has
 * two ways out, depending on how the page was entered.
 */
#include "account/settings/setting_view_control.h"

#include <QUrl>

#include "account/info/app_etc_data_load.h"
#include "account/mypage/mypage_load_control.h"
#include "core/ads/banner_view_control.h"
#include "core/media/main_sound.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/services/services.h"
#include "platform/ui/controls.h"
#include "study/news/articles.h"

namespace velomar {
namespace {

using namespace CommonUtility;

struct Choice {
  const char* toggle;
  Getter preference;
};

// Pairs each toggle with the preference it shows. The preferences say "hidden" or "off", so a
// toggle that is on means the feature is off.
constexpr Choice kChoices[] = {{"KatakanaToggle", GetKatakanaHidden},
                               {"BGMToggle", GetBGMOff},
                               {"BUTTONToggle", GetBUTTONOff},
                               {"QUIZToggle", GetQUIZOff}};

void ScrollToTop(const QString& panel) {
  for (Element* scroll : Scene::Object(panel).FindAll("ScrollView")) {
    // Elements that carry the name but no ScrollView component are skipped.
    if (auto* view = scroll->Get<ScrollView>()) view->ScrollToTop();
  }
}

QString StoreReviewAddress() {
  if (Device::IsAndroid()) return "market://details?id=" + AppConst->BUILDER_ID;
  const QString store_host = QUrl(AppConst->GetAppleStoreURL()).host();
  return "itms-apps://" + store_host + "/app/id" + AppConst->GetAppleBuilderId() + "?mt=8";
}

QString ShareAddress(const char* host_key, const char* path) {
  // The message is escaped because it ends up inside an address, where a space or an ampersand
  // would cut it short.
  return Settings::Get(host_key) + path + EscapeUrl(AppConst->GetShareMessage());
}

void Store(const Setter& choice, bool on) { choice(YesOrNo(on)); }

}  // namespace

// Codes "1" to "4" each have their own label and count as linked. Any other text, the empty one
// included, gives label "066" and leaves the entry open for linking.
AccountLinkState LinkStateOf(const QString& sns_code) {
  if (sns_code == "1") return {"063", true};
  if (sns_code == "2") return {"064", true};
  if (sns_code == "3") return {"065", true};
  if (sns_code == "4") return {"074", true};
  return {"066", false};
}

// ---- The settings page

void setting_view_control::SSO_Connect_Text() {
  const AccountLinkState state = LinkStateOf(GetFirebaseSnsCode());
  Element& link = Child("btn9");
  link.SetText(LanguageText::GetDisplayText(state.label));
  // A linked entry loses its tap action, so it serves as a status line only.
  if (state.is_linked) link.ClearOnClick();
  link.SetShown("LinkedIcon", state.is_linked);
}

void setting_view_control::OnClick_btnEtcInfo(int info_page) {
  // The page number picks both the button to pulse and the page to load: 3 pulses "btn3" and loads
  // page 3.
  AfterPress(Self().Find("btn" + QString::number(info_page)), Click::Audible, [info_page] {
    Scene::Get<app_etc_data_load>("AppEtcView").GetData_List(info_page);
    // The panel is shared by the info pages, so it is scrolled back to the top for each one.
    ScrollToTop("AppEtcView");
  });
}

void setting_view_control::OnClick_btnAppSetting(Element* image) {
  AfterPress(image, Click::Audible, [] {
    Element& choices = Scene::Object("EnviromentView");
    choices.Open();
    ShowPanel(choices);
  });
}

void setting_view_control::OnClick_btnFaq(Element* image) {
  AfterPress(image, Click::Audible, OpenFaqList);
}

void setting_view_control::OnClick_CallFirebaseAuthPopup(Element* image) {
  AfterPress(image, Click::Audible, [] { Scene::Object("WindowSSOLoginPopUp").OpenInFront(); });
}

void setting_view_control::OnClick_UserMigrationStartView(Element* image) {
  AfterPress(image, Click::Audible, [] {
    Element& view = Scene::Object("UserMigrationStartView");
    view.Open();
    ShowPanel(view);
  });
}

void setting_view_control::OnClick_UserMigrationView(Element* image) {
  AfterPress(image, Click::Audible, [] {
    Element& view = Scene::Object("UserMigrationView");
    view.Open();
    ShowPanel(view);
  });
}

void setting_view_control::OpenAfterPress(Element* image, const QString& address) {
  // The address is copied into the action, which outlives this call.
  AfterPress(image, Click::Audible, [address] { Device::OpenAddress(address); });
}

void setting_view_control::OnClick_AppReview(Element* image) {
  OpenAfterPress(image, StoreReviewAddress());
}

void setting_view_control::OnClick_Twitter(Element* image) {
  OpenAfterPress(image, ShareAddress("short_messages_share", "/intent/tweet?text="));
}

void setting_view_control::OnClick_Line(Element* image) {
  OpenAfterPress(image, ShareAddress("messenger_share", "/R/msg/text/?"));
}

void setting_view_control::OnClick_Facebook(Element* image) {
  OpenAfterPress(image, AppConst->FACEBOOK_HOME_PAGE);
}

void setting_view_control::OnClick_LinkShare(Element* image) {
  AfterPress(image, Click::Audible,
             [] { Services().share->Share(AppConst->GetShareMessage(), QString()); });
}

void setting_view_control::onClick_btnBack(Element* image) {
  AfterPress(image, Click::Audible, [this] {
    // The main screen opened the settings directly, so Back returns there. The mark is cleared
    // first; left in place, it would send a later Back press to the main screen as well.
    if (GetSettingInfoEnter() == kEnterSettings) {
      SetSettingInfoEnter("");
      return Scene::Load("5_Main");
    }
    BannerViewControl::AdMobBannerShow();
    Self().Park();
  });
}

// ---- The app settings

void application_setting::Start() {
  // Only a stored "Y" moves a toggle; for other values it keeps the state it was built with.
  for (const Choice& choice : kChoices) {
    if (choice.preference() == "Y") Child(choice.toggle).Get<Toggle>()->SetOn(true);
  }
}

void application_setting::OnCheck_KatakanaHidden(bool on) { Store(SetKatakanaHidden, on); }

void application_setting::OnCheck_BGMOff(bool on) {
  Store(SetBGMOff, on);
  // On means music off, hence the pause. The change is heard at once, besides being stored.
  on ? MainSound::MainSound_Pause() : MainSound::MainSound_Play();
}

void application_setting::OnCheck_BUTTONOff(bool on) { Store(SetBUTTONOff, on); }

void application_setting::OnCheck_QUIZOff(bool on) { Store(SetQUIZOff, on); }

}  // namespace velomar
