// The one road to the app server, and the envelopes that travel on it.
#pragma once

#include "platform/scene/routine.h"
#include "platform/storage/record.h"

namespace velomar {

class Reply {
 public:
  Reply(QString text, int status);

  const QString& text() const { return text_; }
  int status() const { return status_; }
  // The whole reply, for the few fields that stand beside `result` and `data`.
  const Record& json() const { return json_; }

  bool HasStatusOk() const;
  // "OK" or the endpoint's own code; empty for a reply that is no JSON object.
  QString Result() const { return json_.Text("result"); }
  bool IsOk() const { return HasStatusOk() && Result() == "OK"; }
  // `data`, as a list or as one object.
  Rows List() const { return json_.List("data"); }
  Record Object() const { return json_.Object("data"); }

 private:
  QString text_;
  int status_;
  Record json_;
};

// Each puts a request's own fields between those that say who asks.
namespace Envelope {

// `user_seq` as text, the fields, then the token pair: what most requests carry.
Record Full(const Record& fields = {});
// The same with `user_seq` as a JSON number.
Record FullWithNumber(const Record& fields = {});
// Progress reports, bookmark reports and the user load carry no token pair.
Record UserOnly(const Record& fields = {});
// Likes, the comment list and the login-bonus check carry no `user_seq`.
Record TokenOnly(const Record& fields = {});

}  // namespace Envelope

namespace ServerAPIComm {

using onComplete = std::function<void(const Reply&)>;

// Calls back once, unless the routine's owner is destroyed first. After a long idle pause it
// restarts the app in the lobby, and sends the request all the same.
Routine Post(QString url, QString pPostJsonData, onComplete callback);

// Whether the last request on the road got no answer at all, as when the connection is lost,
// rather than an answer that turned it down.
bool LastRequestWasLost();

// Appends the query "t=" and the local time, which defeats caches on the way.
QString WithTimeQuery(const QString& url);
// "AOS" on Android and "IOS" elsewhere.
QString StoreName();

}  // namespace ServerAPIComm

namespace IPManager {

enum class ADDRESSFAM { IPv4, IPv6 };

// The device's last address of the family; empty when it has none.
QString GetIP(ADDRESSFAM Addfam);

}  // namespace IPManager
}  // namespace velomar
