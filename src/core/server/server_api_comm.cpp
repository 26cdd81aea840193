/*
 * Carries requests to the app server: an Envelope function builds the fields, Post sends the
 * finished JSON and hands the callback a Reply. A lost connection also becomes a Reply, so
 * callbacks handle one shape. The idle time in AppConst and the outcome in kRoad are shared by all
 * requests that pass through Post.
 */
#include "core/server/server_api_comm.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/scene/run_wide.h"
#include "platform/scene/scene.h"

namespace velomar {

// Parses the member text_, since the parameter has been moved from by then. This relies on text_
// being declared before json_ in the class.
Reply::Reply(QString text, int status)
    : text_(std::move(text)), status_(status), json_(Record::Parse(text_)) {}

bool Reply::HasStatusOk() const { return status_ == AppConstants::WEB_API_OK; }

namespace Envelope {

Record Full(const Record& fields) { return TokenOnly(UserOnly(fields)); }

// Just the leading `user_seq` turns into a number; TokenOnly still writes `access_user_seq` as
// text.
Record FullWithNumber(const Record& fields) {
  return TokenOnly(Record{{"user_seq", CommonUtility::GetUserSeq()}}.Append(fields));
}

Record UserOnly(const Record& fields) {
  return Record{{"user_seq", QString::number(CommonUtility::GetUserSeq())}}.Append(fields);
}

Record TokenOnly(const Record& fields) {
  return Record()
      .Append(fields)
      .Set("access_token", AppConst->WEB_ACCESS_TOKEN)
      .Set("access_user_seq", QString::number(CommonUtility::GetUserSeq()));
}

}  // namespace Envelope

namespace ServerAPIComm {
namespace {

struct RoadOutcome {
  bool last_was_lost = false;
};
constinit RunWide<RoadOutcome> kRoad;

}  // namespace

bool LastRequestWasLost() { return kRoad->last_was_lost; }

Routine Post(QString url, QString pPostJsonData, onComplete callback) {
  // Must come before the stamp below, which would wipe out the pause. With the limit of 120
  // minutes, 121 count as idle and exactly 120 do not; a time not yet stamped counts as idle too.
  if (AppConst->SERVER_LAST_GETTIME.IsOlderThan(AppConst->SERVER_IDLE_MMINITUES)) {
    Scene::Load("1_lobby");
  }
  AppConst->SERVER_LAST_GETTIME.Stamp();

  const HttpRequest request{.method = HttpRequest::Method::Post,
                            .url = WithTimeQuery(url),
                            .headers = {{"Content-Type", "application/json"}},
                            .body = pPostJsonData.toUtf8()};
  HttpResponse response;
  co_await Fetch(request, response);

  // Set before the callback runs, so the callback can ask LastRequestWasLost about its own
  // request. When requests overlap, the one that finishes last decides the value.
  kRoad->last_was_lost = response.IsNetworkError();
  if (response.IsNetworkError()) {
    callback(Reply("A network error has occurred.", AppConst->WEB_API_ERROR_HTTP_CODE));
    co_return;
  }
  if (response.status == AppConst->WEB_API_OK) co_await NextFrame();
  callback(Reply(QString::fromUtf8(response.body), response.status));
}

// "/a" gets "?t=" and "/a?x=1" gets "&t=", followed by fourteen digits down to the second.
QString WithTimeQuery(const QString& url) {
  return url + (url.contains('?') ? "&t=" : "?t=") + Time::Now().toString("yyyyMMddHHmmss");
}

QString StoreName() { return Device::IsAndroid() ? "AOS" : "IOS"; }

}  // namespace ServerAPIComm

QString IPManager::GetIP(ADDRESSFAM Addfam) {
  const QStringList addresses =
      Device::IpAddresses(Addfam == ADDRESSFAM::IPv4 ? Device::IpFamily::V4 : Device::IpFamily::V6);
  return addresses.isEmpty() ? QString() : addresses.last();
}

}  // namespace velomar
