/*
 * Runs requests over the loopback interface and checks how each ends: as an answer with a status,
 * which may be an error such as 500, or as a transport failure that IsNetworkError reports. Most
 * tests go through the blocking Send of Network. The timing tests build a client with
 * MakeNetworkHttp to choose its limits, and turn an event loop until the callback comes. The
 * QTcpServers live on the test's own thread, so they can act only while that loop turns.
 */
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <condition_variable>
#include <mutex>
#include <optional>

#include "platform/device/devices.h"
#include "platform/net/file_download_handler.h"
#include "platform/storage/files.h"
#include "tests/support/loopback.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

class Network : public Sandbox {
 protected:
  // Fetch writes into the local response, so Finish has to see it through before this frame is
  // left.
  HttpResponse Send(const HttpRequest& request) {
    HttpResponse response;
    Finish(Fetch(request, response));
    return response;
  }

  Loopback<> server_;
};

TEST_F(Network, AnHttpErrorIsToldApartFromATransportFailure) {
  // The request chooses its own answer: a body of "404" gives status 404, and X-Word comes back as
  // the body. One route thus shows that method, headers and body all arrive.
  server_.Post("/echo", [](const auto& request, auto& response) {
    response.status = std::stoi(request.body);
    response.set_content(request.get_header_value("X-Word"), "text/plain");
  });
  for (const int status : {200, 401, 404, 500}) {
    const HttpResponse response =
        Send({.method = HttpRequest::Method::Post,
              .url = server_.Address("/echo"),
              .headers = {{"X-Word", "hi"}, {"Content-Type", "text/plain"}},
              .body = QByteArray::number(status)});
    EXPECT_EQ(response.status, status);
    EXPECT_EQ(response.body, "hi");
  }

  server_.Serve("/", "fine");
  // The last request aims at a route that works, so only the line break in its header value, which
  // would begin a second header, can make it fail.
  const HttpRequest failing[] = {
      {.url = "http://127.0.0.1:1/"},
      {.url = "file:///etc/passwd"},
      {.url = server_.Address("/"), .headers = {{"X-Word", "a\r\nX-Other: b"}}},
  };
  for (const HttpRequest& request : failing) EXPECT_TRUE(Send(request).IsNetworkError());
}

TEST_F(Network, NoCredentialFollowsARedirectToAnotherHost) {
  Loopback other;
  other.Serve("/", "arrived");
  server_.Get("/", [&](const auto&, auto& response) {
    response.set_redirect(other.Address("/").toStdString());
  });
  // The plain request goes first to show that the redirect itself works; without it, the failure
  // below could come from a broken route instead of the Authorization header.
  EXPECT_EQ(Send({.url = server_.Address("/")}).body, "arrived");
  EXPECT_TRUE(Send({.url = server_.Address("/"), .headers = {{"Authorization", "Bearer key"}}})
                  .IsNetworkError());
}

TEST_F(Network, AnUntrustedCertificateIsRefused) {
  QProcess openssl;
  openssl.setWorkingDirectory(folder_.path());
  openssl.startCommand(
      "openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1"
      " -keyout key.pem -out cert.pem");
  // False if openssl can't be started, which ends the test here, before the server is given files
  // that were never written.
  ASSERT_TRUE(openssl.waitForFinished());
  Loopback<httplib::SSLServer> secure(qPrintable(folder_.filePath("cert.pem")),
                                      qPrintable(folder_.filePath("key.pem")));
  secure.Serve("/", "secret");
  // Looks for the word in the error text, since a server that could not be reached would be a
  // network error as well.
  EXPECT_TRUE(Send({.url = secure.Address("/")}).error.contains("handshake"));
}

TEST_F(Network, ASilentConnectionEndsAsAFailureAndNeverHoldsUpTheExit) {
  // Listens but never answers, so only the client's limit of 100 ms can end the request.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const HttpRequest request{.url = "http://127.0.0.1:" + QString::number(silent.serverPort())};
  const auto http = MakeNetworkHttp(std::chrono::milliseconds(100));
  QEventLoop loop;
  // The status becomes the loop's exit code, so the 0 that exec returns means that no HTTP answer
  // came.
  http->Send(request, [&](const HttpResponse& response) { loop.exit(response.status); });
  EXPECT_EQ(loop.exec(), 0);

  // This fetch is still under way when the app is torn down. Its response is declared outside the
  // app and outlives the reset, as the fetch holds a reference to it.
  HttpResponse never;
  Owner().Run(Fetch(request, never));
  QCoreApplication::processEvents();
  app_.reset();
}

TEST_F(Network, AReplyThatTricklesInEndsAsAFailureAtItsDeadline) {
  QTcpServer trickling;
  ASSERT_TRUE(trickling.listen(QHostAddress::LocalHost));
  QTcpSocket* client = nullptr;
  QObject::connect(&trickling, &QTcpServer::newConnection, [&] {
    client = trickling.nextPendingConnection();
    client->write("HTTP/1.1 200 OK\r\nContent-Length: 1000\r\n\r\n");
  });
  int sent = 0;
  QTimer drip;
  QObject::connect(&drip, &QTimer::timeout, [&] {
    // The client is null until the connection is taken, and only bytes that the socket accepts are
    // counted.
    if (client && client->write("x") == 1) ++sent;
  });
  drip.start(20);

  // A byte every 20 ms never leaves 200 ms of silence, so the 600 ms deadline has to end the
  // reply; the 1000 bytes announced would take some 20 seconds.
  const auto http = MakeNetworkHttp(std::chrono::milliseconds(200), std::chrono::milliseconds(600));
  QEventLoop loop;
  // Stays empty if the timer below ends the loop, which tells a missing reply from a failed one.
  std::optional<HttpResponse> response;
  http->Send({.url = "http://127.0.0.1:" + QString::number(trickling.serverPort())},
             [&](HttpResponse arrived) {
               response = std::move(arrived);
               loop.quit();
             });
  // Without its deadline the reply would trickle for ever; a busy machine only makes it later.
  QTimer::singleShot(std::chrono::minutes(1), &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_TRUE(response) << "the reply went on past its deadline";
  EXPECT_TRUE(response->IsNetworkError());
  // About 30 drips fit into 600 ms; more than 10 show that the reply was still moving when it was
  // cut off.
  EXPECT_GT(sent, 10);
}

// Sends each request and waits until every one has its reply.
std::vector<HttpResponse> SendAll(Http& http, const std::vector<HttpRequest>& requests) {
  // One slot for each request, so the results keep the order of the requests whatever order the
  // replies come in. The list must not be empty, since only a reply quits the loop.
  std::vector<HttpResponse> responses(requests.size());
  std::size_t waiting = requests.size();
  QEventLoop loop;
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // The index is copied because the loop moves on; the rest is held by reference and stays alive
    // until exec returns.
    http.Send(requests[i], [&, i](HttpResponse response) {
      responses[i] = std::move(response);
      if (--waiting == 0) loop.quit();
    });
  }
  loop.exec();
  return responses;
}

// Bodies that come one byte at a time: steadily for a while, or until they stop for good.
class Dripping : public Network {
 protected:
  static constexpr std::size_t kLength = 100;
  static constexpr auto kDeadline = std::chrono::milliseconds(800);
  static constexpr auto kSilence = std::chrono::milliseconds(2000);

  Dripping() {
    // Drips for three deadlines, well within the silence, then sends the rest at once.
    server_.Get("/steady", [](const auto&, httplib::Response& response) {
      // Taken for each request and copied into the provider, so that every download drips by its
      // own clock.
      const auto start = std::chrono::steady_clock::now();
      response.set_content_provider(
          kLength, "audio/mpeg", [=](std::size_t offset, auto, auto& sink) {
            if (std::chrono::steady_clock::now() - start > 3 * kDeadline) {
              // The offset counts the bytes already sent: after 60 of the 100, the rest is 40.
              const std::string rest(kLength - offset, 'x');
              return sink.write(rest.data(), rest.size());
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return sink.write("x", 1);
          });
    });
    // Sends a tenth of the body and then nothing, until the test ends.
    server_.Get("/stalled", [this](const auto&, httplib::Response& response) {
      response.set_content_provider(
          kLength, "audio/mpeg", [this](std::size_t offset, auto, auto& sink) {
            // Offsets 0 to 9 each send a byte; at 10 the handler's thread sleeps, far longer than
            // the client's two seconds of silence.
            if (offset < kLength / 10) return sink.write("x", 1);
            std::unique_lock lock(mutex_);
            ended_.wait_for(lock, std::chrono::minutes(1), [this] { return ending_; });
            return false;
          });
    });
    server_.Serve("/quick", "answered");
  }

  ~Dripping() override {
    {
      // The flag is set under the mutex, or a handler that has just checked it and is about to
      // sleep could miss the wake-up and wait out its minute.
      std::lock_guard lock(mutex_);
      ending_ = true;
    }
    ended_.notify_all();
  }

  std::shared_ptr<Http> http_ = MakeNetworkHttp(kSilence, kDeadline);

 private:
  std::mutex mutex_;
  std::condition_variable ended_;
  bool ending_ = false;
};

// The steady body takes longer than the 800 ms deadline and still succeeds: a download is bound by
// the silence between its bytes, not by its whole length.
TEST_F(Dripping, ADownloadGoesOnWhileBytesComeAndFailsWhenTheyStop) {
  const QString steady = folder_.filePath("steady.mp3");
  const auto responses = SendAll(
      *http_, {DownloadRequest(server_.Address("/steady"), steady),
               DownloadRequest(server_.Address("/stalled"), folder_.filePath("stalled.mp3"))});
  EXPECT_TRUE(responses[0].IsSuccess()) << responses[0].error.toStdString();
  EXPECT_EQ(Files::Read(steady), QByteArray(kLength, 'x'));
  EXPECT_TRUE(responses[1].IsNetworkError());
  EXPECT_FALSE(QFile::exists(folder_.filePath("stalled.mp3")));
}

// The connections to one host are few, so a request may wait behind long downloads to be sent.
TEST_F(Dripping, ARequestsDeadlineStartsWhenItLeavesNotWhileItWaits) {
  std::vector<HttpRequest> requests;
  for (int i = 0; i < 8; ++i) {
    requests.push_back(
        DownloadRequest(server_.Address("/steady"), folder_.filePath(QString::number(i))));
  }
  // Sent last, behind downloads that each outlast 800 ms; it would fail if its deadline ran from
  // the call to Send.
  requests.push_back({.url = server_.Address("/quick")});
  const auto responses = SendAll(*http_, requests);
  for (const HttpResponse& response : responses) {
    EXPECT_TRUE(response.IsSuccess()) << response.error.toStdString();
  }
  EXPECT_EQ(responses.back().body, "answered");
}

TEST_F(Network, ADownloadReplacesItsFileOnlyWhenWhole) {
  // One byte past three buffers, so the body neither fits into one buffer nor ends on the edge of
  // one.
  const QByteArray large(3 * DownloadHandler::kBufferBytes + 1, 'x');
  server_.Serve("/whole", large);
  server_.ServeHalf("/half", large);
  const QString path = folder_.filePath("new/file");
  EXPECT_TRUE(Send(DownloadRequest(server_.Address("/whole"), path)).IsSuccess());
  // The half reply and the 404 aim at the path that already holds the whole file, and must leave
  // it as it was.
  EXPECT_TRUE(Send(DownloadRequest(server_.Address("/half"), path)).IsNetworkError());
  EXPECT_EQ(Send(DownloadRequest(server_.Address("/missing"), path)).status, 404);
  Frames();
  // Compared inside EXPECT_TRUE, so that a failure doesn't print the whole body.
  EXPECT_TRUE(Files::Read(path) == large);
  // A single entry shows that the failed downloads left no partial file beside the real one.
  EXPECT_EQ(QDir(folder_.filePath("new")).entryList(QDir::Files), QStringList{"file"});
}

}  // namespace
}  // namespace velomar
