// The HTTP client. Requests never block, and any number of them may be in flight.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/scene/routine.h"

namespace velomar {

using HttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// Receives the body of a successful reply piece by piece, in place of memory.
class DownloadHandler {
 public:
  static constexpr int kBufferBytes = 256 * 1024;

  virtual ~DownloadHandler() = default;
  // False ends the transfer as failed.
  virtual bool ReceiveData(const QByteArray& data) = 0;
  virtual void ReceiveContentLength(qint64 length) = 0;
  // Called only when the whole body has arrived; false makes the transfer a failure after all.
  virtual bool CompleteContent() = 0;
};

struct HttpRequest {
  enum class Method { Get, Post };

  Method method = Method::Get;
  QString url;
  HttpHeaders headers;
  QByteArray body;
  std::shared_ptr<DownloadHandler> download;
};

struct HttpResponse {
  // 0 when no complete HTTP reply arrived.
  int status = 0;
  QByteArray body;
  HttpHeaders headers;
  // Empty for a success.
  QString error;

  bool IsNetworkError() const { return status == 0; }
  bool IsSuccess() const { return status / 100 == 2; }
  QString StatusLine() const { return QString("HTTP/1.1 %1 ").arg(status) + error; }
};

class Http {
 public:
  using Completion = std::function<void(HttpResponse)>;

  virtual ~Http() = default;
  // Calls `done` exactly once, never inside this call.
  virtual void Send(HttpRequest request, Completion done) = 0;
};

// Checks certificates and hosts, refuses header values with line breaks, and lets nothing but a
// bare GET follow a redirect to another host. It gives up, as a network failure, on a connection
// that stays silent for `silence`, and on a request that has not finished within `whole` of
// leaving; a request that waits for a free connection has not left yet. A download has no such
// deadline: it goes on for as long as its bytes keep coming.
std::shared_ptr<Http> MakeNetworkHttp(std::chrono::milliseconds silence = std::chrono::seconds(60),
                                      std::chrono::milliseconds whole = std::chrono::minutes(2));

// Sends the request and waits for `response`. The request runs to its end even when the awaiting
// routine does not.
Routine Fetch(HttpRequest request, HttpResponse& response);

// Percent-encodes a text for use inside an address.
QString EscapeUrl(const QString& text);

}  // namespace velomar
