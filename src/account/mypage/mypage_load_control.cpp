/*
 * This runs the my page scene: it opens and closes the panels, answers the back key and moves the
 * layout on tall screens. The main screen can ask for the settings or the saved words through a
 * stored mode, which Start reads to open that panel at once. The mode stays set while the panel is
 * open, since the back key needs it to tell whether closing the panel means leaving the scene. The
 * banner is hidden when a full panel opens and comes back when the back key has closed the last
 * one.
 */
#include "account/mypage/mypage_load_control.h"

#include "account/avatar/profile_slide_setup.h"
#include "account/nickname/nickname_prompt.h"
#include "core/ads/banner_view_control.h"
#include "core/effects/touch_utility.h"
#include "core/media/main_sound.h"
#include "core/popups/windows.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/input.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr double kBannerRoom = 100;

// What the back key may close, the panels first and the windows over them after.
const QStringList& BackKeyPanels() {
  static const QStringList panels =
      QStringList{"MyProfileMenuView",   "FaqDetailView",       "FaqListView",
                  "AppEtcView",          "NickNameEditView",    "ProfileSetupView",
                  kSavedWordView,        "BookmarkListView",    "SettingView",
                  "EnviromentView",      "UserMigrationView",   "UserMigrationStartView",
                  "WindowSSOLoginPopUp", "WindowOkCancelPopUp", "WindowConfirmPopUp"} +
      ShopWindows();
  return panels;
}

void LeaveForMainScreen() {
  // The mode is emptied before leaving. If it stayed, the next visit to this scene would open the
  // same panel again instead of the plain page.
  SetSettingInfoEnter("");
  Scene::Load("5_Main");
}

// Each of the two panels that the main screen may ask for leaves the scene when it was asked for.
bool LeavesScene(const Element& panel) {
  const QString mode = GetSettingInfoEnter();
  // Both the panel and the mode must match. The settings opened by their button on a plain visit
  // are just closed, and the learner stays on the page.
  return (panel.Name() == "SettingView" && mode == kEnterSettings) ||
         (panel.Name() == "BookmarkListView" && mode == kEnterMyWords);
}

}  // namespace

void mypage_load_control::Awake() { TouchUtility::SetDragThreshold(); }

void mypage_load_control::Start() {
  // Data older than the idle limit sends the learner back to the lobby scene.
  if (AppConst->SERVER_LAST_GETTIME.IsOlderThan(AppConst->SERVER_IDLE_MMINITUES))
    Scene::Load("1_lobby");
  // Without ads the strip kept for the banner is free, so the scroll view grows by 100.
  if (AreAdsRemoved()) Scene::Object("MyPageMainView")["ScrollView"].Grow(0, kBannerRoom);

  const QString mode = GetSettingInfoEnter();
  // The nickname prompt belongs to a plain visit; it would get in the way of a panel that was
  // asked for.
  if (mode.isEmpty()) {
    NicknamePrompt::StartIfDue(*this);
    LogEvent("enter_mypage");
  } else if (mode == kEnterMyWords) {
    LoadingView::Show();
    BannerViewControl::AdMobBannerHide();
    // The loading view covers the short wait, and OpenMyWords takes it away again.
    After(kPressDelay, [this] { OpenMyWords(); });
    LogEvent("enter_mypage_bookmark");
  } else if (mode == kEnterSettings) {
    LoadingView::Show();
    BannerViewControl::AdMobBannerHide();
    After(kPressDelay, [this] { OpenSettings(); });
    LogEvent("enter_mypage_setting");
  }
}

void mypage_load_control::Update() {
  if (Input::BackKeyPressed()) OnClick_BackKey();
}

// ---- The panels

void mypage_load_control::OnClick_btnSettingView(Element* image) {
  // The banner goes at the press itself, before the wait that AfterPress adds, so it is gone when
  // the panel appears.
  BannerViewControl::AdMobBannerHide();
  AfterPress(image, Click::Audible, [this] { OpenSettings(); });
}

void mypage_load_control::OpenSettings() {
  LoadingView::Hide();
  BannerViewControl::AdMobBannerHide();
  ShowPanel("SettingView");
}

void mypage_load_control::OnClick_btnBookMarkView(Element* image) {
  BannerViewControl::AdMobBannerHide();
  AfterPress(image, Click::Audible, [this] { OpenMyWords(); });
}

void mypage_load_control::OpenMyWords() {
  // Hidden before the search for the panel, so that the early return below does not leave the
  // loading view on the screen.
  LoadingView::Hide();
  Element* words = Scene::Find("BookmarkListView");
  if (words == nullptr) return;
  // The list is asked for at every opening, so words saved since the last visit can show up.
  if (auto* list = words->Get<MyWordsList>()) list->GetData_List();
  ShowPanel(*words);
}

void mypage_load_control::OnClick_btnProfileMenuView(Element* image) {
  AfterPress(image, Click::Audible, [] { ShowPanel("MyProfileMenuView"); });
}

void mypage_load_control::OnClose_MyProfileMenuView(Element* image) {
  AfterPress(image, Click::Audible, [] { Scene::Object("MyProfileMenuView").Park(); });
}

void mypage_load_control::OnClick_btnEditNickNameView(Element* image) {
  BannerViewControl::AdMobBannerHide();
  AfterPress(image, Click::Audible, [] {
    // The menu is closed before the next panel opens; otherwise it would still be open behind it
    // and take one more press of the back key.
    Scene::Object("MyProfileMenuView").Park();
    NicknamePrompt::Open();
  });
}

void mypage_load_control::OnClick_btnProfileView(Element* image) {
  BannerViewControl::AdMobBannerHide();
  AfterPress(image, Click::Audible, [this] {
    Scene::Object("MyProfileMenuView").Park();
    OpenAvatarChooser();
  });
}

void mypage_load_control::OpenAvatarChooser() {
  auto& chooser = Scene::Get<profile_slide_setup>("ProfileSetupView");
  ShowPanel(chooser.Self());
  // Every opening starts at the first avatar, and the list is fetched again if it has grown old.
  chooser.SetProfileImageList();
}

void mypage_load_control::OnClick_btnCacheClear() {
  UserSlideClinetDataClear();
  SetEventNoticeNoMore("0");
}

void mypage_load_control::OnClick_BookMark_Close() {
  Scene::Object(kSavedWordView).Park();
  MainSound::MainSound_Play();
}

// ---- The back key

void mypage_load_control::OnClick_BackKey() {
  // One press closes one thing. With a window over the menu, the first press closes the window,
  // the second closes the menu and brings the banner back, and the third loads the main scene.
  Element* top = TopOpen(BackKeyPanels());
  if (top != nullptr) {
    // Tested before parking: a panel that the main screen asked for has no page to go back to
    // here, so the whole scene is left.
    if (LeavesScene(*top)) return LeaveForMainScreen();
    top->Park();
    // The words pause the music while they are open, as their own back button knows.
    if (top->Name() == "BookmarkListView") MainSound::MainSound_Play();
  }
  // Looks again after parking, since another panel may still be open underneath, and the banner
  // must not cover it.
  if (TopOpen(BackKeyPanels()) == nullptr) BannerViewControl::AdMobBannerShow();
  // This uses the panel found before parking. A fresh look here would make the press that closes
  // the last panel leave the scene too.
  if (top == nullptr) Scene::Load("5_Main");
}

// ---- Tall screens

namespace {

// The shifts for one panel, found by its name. The names inside the shifts are those of elements
// in that panel.
struct PanelShifts {
  const char* panel;
  std::vector<LayoutShift> shifts;
};

// Titles and back buttons move up, save and link buttons move down, and bodies grow to fill the
// space between. The table is built at the first call and shared by all the panels after that.
const std::vector<PanelShifts>& MyPageShifts() {
  static const std::vector<PanelShifts> table = {
      {"MyPageMainView",
       {{"HeaderbackImage", Shift::Up},
        {"MyPageMainViewHeader", Shift::Up},
        {"ScrollView", Shift::Up + Shift::Taller}}},
      {"SettingView",
       {{"HeaderbackImage", Shift::Up},
        {"btnBack", Shift::Up},
        {"UnderLineTop", Shift::Up},
        {"ScrollView", Shift::Up},
        {"TitleText", Shift::Up}}},
      {"AppEtcView",
       {{"HeaderbackImage", Shift::Up},
        {"EtcTitle", Shift::Up},
        {"btnBack", Shift::Up},
        {"ScrollView", Shift::Taller},
        {"btnPage1", Shift::Down},
        {"btnPage2", Shift::Down},
        {"btnPage3", Shift::Down},
        {"btnPage4", Shift::Down},
        {"btnPage5", Shift::Down}}},
      {"NickNameEditView",
       {{"HeaderbackImage", Shift::Up},
        {"NickNameTitle", Shift::Up},
        {"btnBack", Shift::Up},
        {"btnSave", Shift::Down}}},
      {"EnviromentView",
       {{"HeaderbackImage", Shift::Up},
        {"EnviromentTitle", Shift::Up},
        {"btnBack", Shift::Up},
        {"btnSave", Shift::Down}}},
      {"ProfileSetupView",
       {{"HeaderbackImage", Shift::Up},
        {"ProfileTitle", Shift::Up},
        {"btnBack", Shift::Up},
        {"btnSave", Shift::Down}}},
      {"BookmarkListView",
       {{"HeaderbackImage", Shift::Up},
        {"BookmarkViewTitle", Shift::Up},
        {"btnBack", Shift::Up},
        {"LevelDropdown", Shift::Up},
        {"BodyBackImage", Shift::Taller},
        {"ScrollView", Shift::Taller},
        {"Scrollbar1", Shift::Taller},
        {"btnSave", Shift::Down}}},
  };
  return table;
}

}  // namespace

void mypage_layout_resize::Start() {
  const QString panel = Self().Name();
  for (const PanelShifts& row : MyPageShifts()) {
    // The component serves several panels and finds its row by the name of the element it sits on.
    // A panel without a row keeps its layout.
    if (panel == row.panel) ApplyShifts(Self(), row.shifts);
  }
}

}  // namespace velomar
