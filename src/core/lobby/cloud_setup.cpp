/*
 * Connects push messages, analytics and ads to the shared services. The lobby sets the push
 * handlers once its dependency check succeeds and clears them when it is destroyed. Ads are set up
 * after the lobby's gates or on the answer to the tracking request. The outcomes of the push tasks
 * only reach the log, so nothing here waits for them.
 */
#include "core/lobby/cloud_setup.h"

#include <QDebug>

#include "core/ads/banner_view_control.h"
#include "core/prefs/preferences.h"
#include "platform/device/device.h"

namespace velomar::CloudSetup {
namespace {

constexpr float kAdVolume = 0.5;
constexpr std::chrono::minutes kInactivityTimeout(30);

// The returned function keeps the bare pointer, so `task` must outlive the request; the string
// literals passed here do.
TaskCompletion LogOutcome(const char* task) {
  return [task](const TaskOutcome& outcome) {
    const QString verdict = outcome.Succeeded() ? "completed"
                            : outcome.cancelled
                                ? "canceled."
                                : "encounted an error.\n" + outcome.errors.join('\n');
    qDebug().noquote() << task << verdict;
  };
}

// The token and a message's data are secrets of a kind, so neither reaches the log.
void OnMessageReceived(const PushMessage& message) {
  qDebug() << "Push message" << message.title << message.body << message.from << message.link;
}

void OnTokenReceived(const QString& /*token*/) { qDebug("Received a push token"); }

}  // namespace

void InitializeFirebaseMessage() {
  CloudPlatform& cloud = *Services().cloud;
  cloud.SetPushHandlers({OnMessageReceived, OnTokenReceived});
  cloud.SubscribeToTopic(Device::ProductName(), LogOutcome("SubscribeAsync"));
  cloud.RequestPushPermission(LogOutcome("RequestPermissionAsync"));
}

void RemovePushHandlers() { Services().cloud->SetPushHandlers({}); }

void ToggleTokenOnInit() {
  CloudPlatform& cloud = *Services().cloud;
  // This flips the setting and does not simply turn it on, so a second call undoes the first.
  cloud.SetRegistersTokenOnInit(!cloud.RegistersTokenOnInit());
  qDebug() << "Token registration at start-up:" << cloud.RegistersTokenOnInit();
}

void InitializeFirebase(const QString& pUserSeq) {
  Services().analytics->EnableCollection(
      {.id = pUserSeq,
       .sign_up_method = Device::IsAndroid() ? "Google" : "iOS-GameCenter",
       .inactivity_timeout = kInactivityTimeout});
}

void AnalyticsLogin() {
  // Collection is enabled under the user's number before the login event is logged.
  InitializeFirebase(QString::number(CommonUtility::GetUserSeq()));
  Services().analytics->LogEvent(AnalyticsService::kLoginEvent);
}

void SetGoogleAdmobEnviroment() {
  Services().ads->Initialize(AdmonIDControl::GetAppID(), [] {});
  Services().ads->SetApplicationVolume(kAdVolume);
}

void CallbackFunction(int status) {
  qDebug() << "ATT最新状況 -->" << status;
  // The status is only logged: ads are set up whatever the answer was.
  SetGoogleAdmobEnviroment();
}

}  // namespace velomar::CloudSetup
