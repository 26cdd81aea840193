#include "platform/net/http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>
#include <optional>
#include <utility>

#include "platform/device/devices.h"

namespace velomar {
namespace {

bool HasLineBreak(const QByteArray& text) { return text.contains('\r') || text.contains('\n'); }

// Why the request may not be sent; empty when it may.
QString ReasonToRefuse(const HttpRequest& request) {
  const QString scheme = QUrl(request.url).scheme();
  if (scheme != "http" && scheme != "https") return "Not a web address";
  for (const auto& [name, value] : request.headers) {
    if (HasLineBreak(name) || HasLineBreak(value)) return "Line break in a header";
  }
  return {};
}

int StatusOf(const QNetworkReply& reply) {
  return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// Errors from ContentAccessDenied on only restate the status of a reply that arrived whole.
bool BrokeOff(const QNetworkReply& reply) {
  return reply.error() != QNetworkReply::NoError &&
         reply.error() < QNetworkReply::ContentAccessDenied;
}

void StreamInto(DownloadHandler& download, QNetworkReply& reply) {
  download.ReceiveContentLength(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
  while (reply.bytesAvailable() > 0) {
    const QByteArray piece = reply.read(DownloadHandler::kBufferBytes);
    if (StatusOf(reply) / 100 == 2 && !download.ReceiveData(piece)) return reply.abort();
  }
}

// Why the reply was given up before it ended; absent when it was not.
constexpr char kGivenUp[] = "velomar_given_up";

void GiveUp(QNetworkReply& reply, const char* reason) {
  reply.setProperty(kGivenUp, QString(reason));
  reply.abort();
}

QTimer* GivingUp(QNetworkReply& reply, std::chrono::milliseconds after, const char* reason) {
  auto* timer = new QTimer(&reply);
  timer->setSingleShot(true);
  timer->setInterval(after);
  QObject::connect(timer, &QTimer::timeout, &reply, [&reply, reason] { GiveUp(reply, reason); });
  return timer;
}

// Times a reply from when it leaves, and not while it waits for a free connection to its host:
// it fails when nothing moves for `silence`, or when it has not ended within `whole`, if given.
void Watch(QNetworkReply& reply, std::chrono::milliseconds silence,
           std::optional<std::chrono::milliseconds> whole) {
  QTimer* quiet = GivingUp(reply, silence, "The connection went silent");
  QTimer* late = whole ? GivingUp(reply, *whole, "The reply took too long") : nullptr;
  const auto moved = [quiet, late, left = std::make_shared<bool>(false)] {
    if (late && !std::exchange(*left, true)) late->start();
    quiet->start();
  };
  QObject::connect(&reply, &QNetworkReply::socketStartedConnecting, quiet, moved);
  QObject::connect(&reply, &QNetworkReply::requestSent, quiet, moved);
  QObject::connect(&reply, &QNetworkReply::uploadProgress, quiet, moved);
  QObject::connect(&reply, &QNetworkReply::metaDataChanged, quiet, moved);
  QObject::connect(&reply, &QNetworkReply::downloadProgress, quiet, moved);
}

HttpResponse ResponseOf(QNetworkReply& reply, DownloadHandler* download) {
  if (const QVariant reason = reply.property(kGivenUp); reason.isValid()) {
    return {.error = reason.toString()};
  }
  if (BrokeOff(reply)) return {.error = reply.errorString()};
  HttpResponse response{.status = StatusOf(reply), .headers = reply.rawHeaderPairs()};
  if (!response.IsSuccess()) response.error = reply.errorString();
  if (download == nullptr) {
    response.body = reply.readAll();
  } else if (response.IsSuccess() && !download->CompleteContent()) {
    return {.error = "Cannot store the download"};
  }
  return response;
}

class NetworkHttp final : public Http {
 public:
  NetworkHttp(std::chrono::milliseconds silence, std::chrono::milliseconds whole)
      : silence_(silence), whole_(whole) {}

  void Send(HttpRequest request, Completion done) override {
    if (const QString reason = ReasonToRefuse(request); !reason.isEmpty()) {
      return QTimer::singleShot(0, &network_, [done, reason] { done({.error = reason}); });
    }
    QNetworkReply* reply = Start(request);
    // A reply that trickles in is never silent for long, yet it must end too. A download may be
    // large and the line slow, so it goes on for as long as its bytes keep coming.
    Watch(*reply, silence_, request.download ? std::nullopt : std::optional(whole_));
    if (const auto download = request.download) {
      reply->setReadBufferSize(DownloadHandler::kBufferBytes);
      QObject::connect(reply, &QIODevice::readyRead, [=] { StreamInto(*download, *reply); });
    }
    QObject::connect(reply, &QNetworkReply::finished, [reply, done, download = request.download] {
      reply->deleteLater();
      // What is still buffered belongs to the body, too.
      if (download && !BrokeOff(*reply)) StreamInto(*download, *reply);
      done(ResponseOf(*reply, download.get()));
    });
  }

 private:
  QNetworkReply* Start(const HttpRequest& request) {
    const bool is_post = request.method == HttpRequest::Method::Post;
    QNetworkRequest outgoing(QUrl(request.url));
    for (const auto& [name, value] : request.headers) outgoing.setRawHeader(name, value);
    // A body or a header may hold a credential.
    outgoing.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                          is_post || !request.headers.isEmpty()
                              ? QNetworkRequest::SameOriginRedirectPolicy
                              : QNetworkRequest::NoLessSafeRedirectPolicy);
    return is_post ? network_.post(outgoing, request.body) : network_.get(outgoing);
  }

  std::chrono::milliseconds silence_;
  std::chrono::milliseconds whole_;
  QNetworkAccessManager network_;
};

}  // namespace

std::shared_ptr<Http> MakeNetworkHttp(std::chrono::milliseconds silence,
                                      std::chrono::milliseconds whole) {
  return std::make_shared<NetworkHttp>(silence, whole);
}

Routine Fetch(HttpRequest request, HttpResponse& response) {
  const auto arrived = std::make_shared<std::optional<HttpResponse>>();
  CurrentDevices().http->Send(std::move(request),
                              [arrived](HttpResponse reply) { *arrived = std::move(reply); });
  co_await Until([&] { return arrived->has_value(); });
  response = std::move(**arrived);
}

QString EscapeUrl(const QString& text) { return QUrl::toPercentEncoding(text); }

}  // namespace velomar
