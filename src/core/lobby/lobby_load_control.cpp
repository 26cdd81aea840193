/*
 * Takes the app from launch to the main scene in a chain where each step starts the next from its
 * callback. Start checks the cloud platform, the language file is fetched, and the server's app
 * info must pass the version and maintenance gates before the start button appears. A press then
 * loads the user's status, after registering the device first when no game key is kept. The chain
 * ends in "5_main" or "9_error"; an unknown user is registered anew, but only once per lobby.
 */
#include "core/lobby/lobby_load_control.h"

#include <QDebug>

#include "core/cache/status_replies.h"
#include "core/controller/layout_shift.h"
#include "core/effects/touch_utility.h"
#include "core/lobby/cloud_setup.h"
#include "core/lobby/lobby_rules.h"
#include "core/media/media_cache.h"
#include "core/popups/popup_controls.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/services/services.h"
#include "platform/storage/crypto.h"

namespace velomar {
namespace {

using namespace CommonUtility;

constexpr MessageCode kConnectionTitle{"009"};

constexpr LayoutShift kLobbyShifts[] = {{"LogoText", Shift::Down},
                                        {"btnStart", Shift::Down},
                                        {"Connection", Shift::Down},
                                        {"SSOLoginFull", Shift::Down},
                                        {"BackImage", Shift::Wider}};

}  // namespace

void lobby_layout_resize::SetLayoutResize() { ApplyShifts(Self(), kLobbyShifts); }

void lobby_load_control::Awake() {
  Screen::SetOrientation(Screen::Orientation::Portrait);
  TouchUtility::SetDragThreshold();
}

void lobby_load_control::Start() {
  const ScreenOffsets offsets = OffsetsOf(Screen::Size().toSize());
  AppConst->newPlusPosition = offsets.plus;
  AppConst->newExtendPosition = offsets.extend;
  qDebug() << "newExtendPosition" << offsets.extend;
  for (const char* view : {"LobbyMainView", "SSOConnectView"}) {
    Scene::Get<lobby_layout_resize>(view).SetLayoutResize();
  }

  Services().cloud->CheckDependencies(Guard([this](const TaskOutcome& check) {
    if (!check.Succeeded()) {
      qCritical() << "The cloud platform lacks dependencies:" << check.errors;
      return;
    }
    CloudSetup::InitializeFirebaseMessage();
    SetStartApp();
  }));
}

void lobby_load_control::OnDestroy() { CloudSetup::RemovePushHandlers(); }

void lobby_load_control::SetStartApp() {
  AppConst->SERVER_LAST_GETTIME.Stamp();
  UserClientDataClear();
  // The language step comes before the server request, so the language is set before a gate or
  // StopOnFailure can show a message.
  Run(LanguageDownloadStart([this] { GetAppInfoServer(); }));
}

Routine lobby_load_control::LanguageDownloadStart(std::function<void()> callback) {
  // Without a new file the one cached earlier, or the built-in one, serves.
  bool stored = false;
  co_await MediaCache::Download(AppConst->GetLanguageFileName(), stored);
  co_await NextFrame();
  LanguageText::SetLanguage();
  callback();
}

void lobby_load_control::GetAppInfoServer() {
  Post("/app/get/info",
       {{"store", ServerAPIComm::StoreName()},
        {"userip", IPManager::GetIP(IPManager::ADDRESSFAM::IPv4)}},
       [this](const Reply& reply) { GetAppInfoServerCallBack(reply); });
}

void lobby_load_control::GetAppInfoServerCallBack(const Reply& reply) {
  if (!reply.HasStatusOk()) {
    // A refused status may carry a short message from the server, which is shown as it is; a
    // longer body, markup or JSON gives way to the general text.
    return StopOnFailure(IsShortPlainText(reply.text()) ? reply.text().trimmed()
                                                        : QString(kRequestFailed));
  }
  const Rows records = reply.List();
  // The first record is read below without further checks, so an empty list or a first entry that
  // is no object must be turned away here.
  if (!reply.IsOk() || records.empty() || !records.front().IsObject())
    return StopOnFailure(kRequestFailed);

  const Record& app = records.front();
  // Filled before the gates, because the version alert's button opens this address.
  StoreURL = ServerAPIComm::WithTimeQuery(app.Text("store_url"));
  SetAppStatusInfo(app);
  Scene::Object("Connection").Park();
  // An empty version, or one made of dots alone, skips both gates, maintenance included.
  const bool is_gated = !app.Text("version").remove('.').isEmpty();
  // The version gate goes first: a forced update ends the chain before the maintenance window can
  // open, while an optional one still lets maintenance be checked.
  if (is_gated && !(PassVersionGate(app) && PassMaintenanceGate(app))) return;

  Scene::Object("btnStart").SetShown(true);
  CloudSetup::SetGoogleAdmobEnviroment();
  GetUserSeq() != 0 ? HiddenSSOLoginVew() : SetSSOLoginVew();
}

void lobby_load_control::StopOnFailure(const QString& message) {
  ShowMessage({kConnectionTitle, message});
  Scene::Object("Connection").SetShown(false);
  Scene::Object("btnStart").SetShown(false);
}

// With 1.2.0 installed and 1.3.0 given by the server, the alert opens. A forced update hides the
// button that puts it off and fails the gate; otherwise the gate passes with the alert still open.
// The comparison also feeds the review setting, which is positive only for a build newer than the
// server's, such as 1.4.0.
bool lobby_load_control::PassVersionGate(const Record& app) {
  const std::strong_ordering installed = CompareVersions(Device::AppVersion(), app.Text("version"));
  if (installed < 0) {
    Element& window = Scene::Object("WindowVersionAlertPopUp");
    window.Open();
    if (app.Text("force_update_yn") == "Y") {
      window.SetShown("Line2", false);
      window.SetShown("btnAfterVersionUp", false);
      return false;
    }
  }
  SetReviewVresion(YesOrNo(installed > 0));
  return true;
}

bool lobby_load_control::PassMaintenanceGate(const Record& app) {
  if (app.Text("maintenance_yn") != "Y") return true;
  auto& window = Scene::Get<maintenannce_window_control>("MaintenanncePopup");
  window.SetMessage(app.Text("maintenance_message"));
  window.Self().Open();
  return false;
}

void lobby_load_control::SetSSOLoginVew() {
  Scene::Object("LobbyMainView").Park();
  Scene::Object("SSOConnectView").Open();
}

void lobby_load_control::HiddenSSOLoginVew() {
  Scene::Object("LobbyMainView").Open();
  Scene::Object("SSOConnectView").Park();
}

void lobby_load_control::OnClick_Start(Element* pBtnStart) {
  // Set by the first press and not cleared again in this object, so a double tap cannot start two
  // registrations or loads.
  if (std::exchange(is_starting_, true)) return;
  AfterPress(pBtnStart, Click::Audible, [this] { Application_Start(); });
}

void lobby_load_control::Application_Start() {
  LogEvent(AnalyticsService::kLoginEvent);
  LoadingView::Show();
  // Kept for DeviceRegisterCallBack: a registration that follows NoSuchUser, where a game key did
  // exist, must not mark the learner as new.
  is_first_start_ = GetUserGameKey().isEmpty();
  if (is_first_start_) return NewDeviceRegisterServer();
  SetNewUser("N");
  UserDataLoadServer();
}

void lobby_load_control::NewDeviceRegisterServer() {
  // A key that is already set means this lobby has tried to register before, and the user is still
  // unknown. The error scene breaks what would be an endless round of registering, loading and
  // registering again.
  if (!DEVICE_ID.isEmpty()) return Scene::Load("9_error");
  DEVICE_ID = Crypto::RandomUuid();
  Post("/user/register/device_store",
       {{"user_key", DEVICE_ID},
        {"store", ServerAPIComm::StoreName()},
        {"user_name", RandomNickName()}},
       [this](const Reply& reply) { DeviceRegisterCallBack(reply); });
}

void lobby_load_control::DeviceRegisterCallBack(const Reply& reply) {
  const QString user_seq = reply.Object().Text("user_seq");
  if (!reply.IsOk() || !IsUserNumber(user_seq)) return Scene::Load("9_error");

  // Only now is there something to put in the old account's place.
  UserMigrationDataClear(DEVICE_ID, user_seq);
  if (is_first_start_) SetNewUser("Y");
  AppConst->KeepAccessToken(reply.json().Text("access_token"));
  CloudSetup::InitializeFirebase(user_seq);
  UserDataLoadServer();
}

// Reached both with a kept game key and straight after a registration, so an unknown user in the
// reply can mean either.
void lobby_load_control::UserDataLoadServer() {
  Post(UserStatus::kPath, UserStatus::Request(),
       [this](const Reply& reply) { UserDataLoadCallBack(reply); });
}

void lobby_load_control::UserDataLoadCallBack(const Reply& reply) {
  const UserStatus::Outcome outcome = UserStatus::Take(reply);
  if (outcome == UserStatus::Outcome::Failed) return Scene::Load("9_error");
  // A failed load has returned by now and leaves the cached files alone; for an unknown user they
  // are cleaned before the new registration.
  CacheFileClean();
  AppConst->SERVER_LAST_GETTIME_USERLOG_DATA.MarkStale();
  if (outcome == UserStatus::Outcome::NoSuchUser) return NewDeviceRegisterServer();
  CloudSetup::AnalyticsLogin();
  Scene::Load("5_main");
}

void lobby_load_control::OnClick_VersionUp() { Device::OpenAddress(StoreURL); }

void lobby_load_control::OnClick_AfterVersionUp() {
  Scene::Object("WindowVersionAlertPopUp").Park();
}

void lobby_load_control::OnClick_UserMigrationStartView(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Audible, [] { Scene::Object("UserMigrationStartView").Open(); });
}

void lobby_load_control::Application_Quit() { Device::Quit(); }

}  // namespace velomar
