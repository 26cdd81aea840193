/*
 * Counts frame time down and posts study points when the count falls below zero; apart from that,
 * it reloads the user's status on request.
 */
#include "core/heartbeat/self_check_control.h"

#include <QDebug>

#include "core/cache/status_replies.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

constexpr int kPointsPerBeat = 3;

void RestartCountdown() { AppConst->SERVER_STUDY_TIME = AppConst->SERVER_STUDY_TIME_SECONDS; }

}  // namespace

void self_check_control::UserDataLoadServer(onComplete callback) {
  CallBackFunction = std::move(callback);
  Post(UserStatus::kPath, UserStatus::Request(), [this](const Reply& reply) {
    const UserStatus::Outcome outcome = UserStatus::Take(reply);
    if (outcome == UserStatus::Outcome::NoSuchUser) Scene::Load("1_lobby");
    if (outcome != UserStatus::Outcome::Loaded) return;
    // The completion is copied before it runs, so one that calls UserDataLoadServer again can
    // replace the member without destroying the function being executed.
    if (const auto completion = CallBackFunction) completion();
  });
}

void self_check_control::StudyTimeUpdate() {
  Post("/studypoint/update/info", Envelope::FullWithNumber({{"study_point", kPointsPerBeat}}),
       [](const Reply& reply) {
         qDebug().nospace() << "StudyTimeUpdateCallBack:" << reply.Result()
                            << ",httpstatus:" << reply.status();
       });
}

void self_check_control::Update() {
  AppConst->SERVER_STUDY_TIME -= Time::Delta();
  if (AppConst->SERVER_STUDY_TIME >= 0) return;
  // Starting over, not adding the interval, drops the overshoot: one very long frame gives one
  // beat, not several.
  RestartCountdown();
  StudyTimeUpdate();
}

// Whatever the flag says, the interval begins again, so a part counted before the pause is lost.
void self_check_control::OnApplicationPause(bool /*paused*/) { RestartCountdown(); }

}  // namespace velomar
