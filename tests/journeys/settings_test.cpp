/*
 * Walks through the settings, the panels opened from them and the ways back out, and checks stored
 * preferences, sounds and what is on the screen. The Settings suite runs for each edition and
 * comes in by the main screen's top menu, while most tests in SettingRules open the settings from
 * my page; the back key leads to a different place in each case. Rows and switches are drawn from
 * the stored preferences when the page opens, so a test that changes one directly has to open the
 * settings afterwards to see it.
 */
#include <QImage>

#include "account/info/app_etc_data_load.h"
#include "account/mypage/mypage_load_control.h"
#include "core/prefs/operation_history.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/text/text_functions.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "tests/support/journey.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr char kInfoPage[] = "/app/get/etc";

class Settings : public EditionJourney {
 protected:
  void OpenSettingsFromTheMenu() {
    Tap("btnTopMenu");
    Tap("btnSetting");
    WaitFor("SettingView/btnAppSetting");
  }
  bool IsMusicPlaying() const {
    // The list of played sounds also holds those that have ended or paused, so its length says
    // nothing; music counts as playing only while a looping voice is neither paused nor stopped.
    return std::ranges::any_of(app().speaker().played, [](const auto& voice) {
      return voice->loops && !voice->paused && !voice->stopped;
    });
  }
};

TEST_P(Settings, EachChoiceIsStoredAndTakesEffect) {
  EnterAsRegular(GetParam(), 1);
  OpenSettingsFromTheMenu();
  Tap("btnAppSetting");
  ASSERT_TRUE(IsMusicPlaying());
  Tap("BGMToggle");
  // The stored value says whether the sound is off: "Y" is silence and "N" is music.
  EXPECT_EQ(GetBGMOff(), "Y");
  EXPECT_FALSE(IsMusicPlaying());
  Tap("BGMToggle");
  EXPECT_EQ(GetBGMOff(), "N");
  EXPECT_TRUE(IsMusicPlaying());

  Tap("BUTTONToggle");
  Tap("QUIZToggle");
  Tap("KatakanaToggle");
  EXPECT_EQ(GetBUTTONOff(), "Y");
  EXPECT_EQ(GetQUIZOff(), "Y");
  EXPECT_EQ(GetKatakanaHidden(), "Y");
  // Counts the clicks since the app started to play sounds, so only the difference between two
  // calls means something.
  const auto clicks = [&] {
    return std::ranges::count_if(app().speaker().played, [](const auto& voice) {
      return voice->clip->name == "Sound/click";
    });
  };
  const auto before = clicks();
  Tap("EnviromentView/btnBack");
  // The back button was tapped with button sounds off, so no click may have been added.
  EXPECT_EQ(clicks(), before);

  // The page reads the choices again when it is next built.
  Tap("SettingView/btnBack");
  CloseGreetings();
  OpenSettingsFromTheMenu();
  Tap("btnAppSetting");
  // A switch that is on stands for a sound that is off: the button sounds were stored as "Y", the
  // music went back to "N".
  EXPECT_TRUE(At("BUTTONToggle").Get<Toggle>()->IsOn());
  EXPECT_FALSE(At("BGMToggle").Get<Toggle>()->IsOn());
}

TEST_P(Settings, TheFirstInfoPageLinksToTheMakersPagesOfTheEdition) {
  EnterAsRegular(GetParam(), 1);
  OpenSettingsFromTheMenu();
  Tap("btn1");
  WaitFor("EtcTitle");
  EXPECT_FALSE(Text("EtcTitle").isEmpty());
  QStringList shown;
  for (int page = 1; page <= 6; ++page) {
    if (Sees("btnPage" + QString::number(page))) shown << QString::number(page);
  }
  const QString edition = GetParam().edition;
  // The set of links depends on the edition. All six possible buttons are looked for above, so one
  // too many fails as well as one too few.
  const QStringList expected = edition == "jp"   ? QStringList{"1", "2", "3", "4", "5"}
                               : edition == "vn" ? QStringList{"2"}
                                                 : QStringList{"1", "2", "3", "4", "6"};
  EXPECT_EQ(shown, expected);
  Tap(QString("btnPage") + expected.first());
  EXPECT_EQ(app().opened_addresses().size(), 1);

  Tap("AppEtcView/btnBack");
  Tap("btn3");
  WaitFor("EtcTitle");
  // The links belong to the first info page only; here none may remain from it.
  for (int page = 1; page <= 6; ++page) EXPECT_FALSE(Sees("btnPage" + QString::number(page)));
  Tap("AppEtcView/btnBack");
  Tap("btn3");
  // One request for each of the two pages. The second visit to the third page is answered from
  // memory, so three visits make 2 requests.
  EXPECT_EQ(http().BodiesSentTo(kInfoPage).size(), 2);
  EXPECT_EQ(http().BodiesSentTo(kInfoPage).back().Number("app_etc_seq"), 3);
}

TEST_P(Settings, WindowsStackedOverTheSettingsDimTheScreenNoMoreThanOneWindow) {
  EnterAsRegular(GetParam());
  OpenSettingsFromTheMenu();
  // The left end of a white row lies beside the cards of both windows.
  const QRect row = Probe::VisibleRect(At("SettingView/btnFaq")).toRect();
  const auto brightness = [&] {
    const QString picture = folder_.filePath("screen.png");
    EXPECT_TRUE(Screen::Capture(picture));
    // The spot is 12 pixels in from the row's left end, at half its height. The row is white, so
    // red alone tells how far it is dimmed, with 255 for not at all.
    return QImage(picture).pixelColor(row.x() + 12, row.center().y()).red();
  };
  EXPECT_EQ(brightness(), 255);

  Tap("btn9");
  ASSERT_TRUE(Sees("WindowSSOLoginPopUp/BtnGoogleSignIn"));
  const int under_one_window = brightness();
  EXPECT_LT(under_one_window, 128);
  // The provider's sign-in opens above the scene, over the linking window.
  Tap("WindowSSOLoginPopUp/BtnGoogleSignIn");
  ASSERT_TRUE(Sees("TestSignIn/btnSignInOK"));
  EXPECT_TRUE(Scene::Object("WindowSSOLoginPopUp").IsOpen());
  // If each window laid its own shade, halving the light would take 255 to 127 and then to 63. An
  // unchanged value shows that a second window adds none.
  EXPECT_EQ(brightness(), under_one_window);
  Tap("TestSignIn/btnSignInCancel");
  EXPECT_EQ(brightness(), under_one_window);
}

INSTANTIATE_TEST_SUITE_P(, Settings, testing::ValuesIn(EveryEdition()), EditionName);

class SettingRules : public Journey {
 protected:
  // Without the nickname prompt, which would lie on top.
  void OpenMyPage() {
    SetUserNameChangePopupTime(Time::Now().toString(kStoredTimeFormat));
    Tap("btnMypage");
    WaitFor("MyProfileBlock");
  }
};

TEST_F(SettingRules, OpenedFromTheMainScreenTheBackKeyReturnsThere) {
  EnterAsRegular({}, 1);
  Tap("btnTopMenu");
  Tap("btnSetting");
  WaitFor("SettingView/btnAppSetting");
  // Even when opened from the main screen, the settings stand in the scene of my page, so the back
  // key has to change the scene to return.
  EXPECT_EQ(Scene::ActiveName(), "4_mypage");
  EXPECT_FALSE(Sees("TestBanner"));
  Tap("btnAppSetting");
  Back();
  EXPECT_FALSE(Sees("EnviromentView"));
  EXPECT_TRUE(Sees("SettingView"));
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
  // The stored note about the way in has to be empty again after the return.
  EXPECT_EQ(GetSettingInfoEnter(), "");
}

// Each press takes away one layer: first the panel, then the settings, and only with nothing left
// open does it leave my page for the main screen.
TEST_F(SettingRules, OnMyPageTheBackKeyClosesThePanelOnTopFirst) {
  EnterAsRegular({}, 1);
  OpenMyPage();
  Tap("btnSetting");
  Tap("btn10");
  EXPECT_TRUE(Sees("UserMigrationView"));
  Back();
  EXPECT_TRUE(Sees("SettingView"));
  Back();
  EXPECT_TRUE(Sees("MyProfileBlock"));
  EXPECT_TRUE(Sees("TestBanner"));
  Back();
  EXPECT_EQ(Scene::ActiveName(), "5_main");
}

TEST_F(SettingRules, TheProfileMenuOverTheSettingsIsClosedFirst) {
  EnterAsRegular({}, 1);
  OpenMyPage();
  Tap("btnSetting");
  // Calls the handler itself instead of tapping the button, to get the menu open on top of
  // settings that are already showing.
  Scene::Get<mypage_load_control>("SceneControl").OnClick_btnProfileMenuView(nullptr);
  Wait(0.5);
  ASSERT_TRUE(Sees("MyProfileMenuView"));
  Back();
  EXPECT_FALSE(Sees("MyProfileMenuView"));
  EXPECT_TRUE(Sees("SettingView"));
}

TEST_F(SettingRules, ALinkedAccountIsNamedAndCannotBeLinkedAgain) {
  EnterAsRegular({}, 1);
  // Makes the account count as linked without a sign-in. It is set before the settings open,
  // because the row takes its text and icon from it.
  SetFirebaseSnsCode("2");
  Tap("btnTopMenu");
  Tap("btnSetting");
  WaitFor("SettingView/btn9");
  EXPECT_EQ(Text("btn9"), Message("064"));
  // A tick where the chevron was: the row leads nowhere.
  EXPECT_TRUE(Sees("btn9/LinkedIcon"));
  EXPECT_FALSE(Sees("btn9/Chevron"));
  Tap("btn9");
  // Gives a window time to appear, so that its absence means something.
  Wait(0.5);
  EXPECT_FALSE(Sees("WindowSSOLoginPopUp"));

  SetFirebaseSnsCode("");
  // The settings are left and opened afresh, so that the row is drawn again for an account that is
  // no longer linked.
  Back();
  CloseGreetings();
  OpenMyPage();
  Tap("btnSetting");
  EXPECT_EQ(Text("btn9"), Message("066"));
  EXPECT_FALSE(Sees("btn9/LinkedIcon"));
  EXPECT_TRUE(Sees("btn9/Chevron"));
  Tap("btn9");
  EXPECT_TRUE(Sees("WindowSSOLoginPopUp"));
}

TEST_F(SettingRules, SendingTheRecordsAgainForgetsWhatWasReported) {
  EnterAsRegular({}, 1);
  // Both marks are planted directly, which spares the test a finished quiz and a dismissed notice.
  ClientOperationHistory::OperationAdd("server_complete_quiz_seq", "12");
  SetEventNoticeNoMore("7");
  OpenMyPage();
  Tap("btnCacheClear");
  EXPECT_FALSE(ClientOperationHistory::IsOperation("server_complete_quiz_seq", "12"));
  // The notice goes back to "0", not to an empty text.
  EXPECT_EQ(GetEventNoticeNoMore(), "0");
}

}  // namespace
}  // namespace velomar
