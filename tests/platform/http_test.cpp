#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "platform/device/devices.h"
#include "platform/net/file_download_handler.h"
#include "platform/storage/files.h"
#include "tests/support/loopback.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

class Network : public Sandbox {
 protected:
  HttpResponse Send(const HttpRequest& request) {
    HttpResponse response;
    Finish(Fetch(request, response));
    return response;
  }

  Loopback<> server_;
};

TEST_F(Network, AnHttpErrorIsToldApartFromATransportFailure) {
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
  ASSERT_TRUE(openssl.waitForFinished());
  Loopback<httplib::SSLServer> secure(qPrintable(folder_.filePath("cert.pem")),
                                      qPrintable(folder_.filePath("key.pem")));
  secure.Serve("/", "secret");
  EXPECT_TRUE(Send({.url = secure.Address("/")}).error.contains("handshake"));
}

TEST_F(Network, ASilentConnectionEndsAsAFailureAndNeverHoldsUpTheExit) {
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  const HttpRequest request{.url = "http://127.0.0.1:" + QString::number(silent.serverPort())};
  const auto http = MakeNetworkHttp(std::chrono::milliseconds(100));
  QEventLoop loop;
  http->Send(request, [&](const HttpResponse& response) { loop.exit(response.status); });
  EXPECT_EQ(loop.exec(), 0);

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
    if (client && client->write("x") == 1) ++sent;
  });
  drip.start(20);

  const auto http = MakeNetworkHttp(std::chrono::milliseconds(200), std::chrono::milliseconds(600));
  QElapsedTimer timer;
  timer.start();
  QEventLoop loop;
  HttpResponse response;
  http->Send({.url = "http://127.0.0.1:" + QString::number(trickling.serverPort())},
             [&](HttpResponse arrived) {
               response = std::move(arrived);
               loop.quit();
             });
  loop.exec();
  EXPECT_TRUE(response.IsNetworkError());
  EXPECT_GT(sent, 10);
  EXPECT_LT(timer.elapsed(), 3000);
}

TEST_F(Network, ADownloadReplacesItsFileOnlyWhenWhole) {
  const QByteArray large(3 * DownloadHandler::kBufferBytes + 1, 'x');
  server_.Serve("/whole", large);
  server_.ServeHalf("/half", large);
  const QString path = folder_.filePath("new/file");
  EXPECT_TRUE(Send(DownloadRequest(server_.Address("/whole"), path)).IsSuccess());
  EXPECT_TRUE(Send(DownloadRequest(server_.Address("/half"), path)).IsNetworkError());
  EXPECT_EQ(Send(DownloadRequest(server_.Address("/missing"), path)).status, 404);
  Frames();
  EXPECT_TRUE(Files::Read(path) == large);
  EXPECT_EQ(QDir(folder_.filePath("new")).entryList(QDir::Files), QStringList{"file"});
}

}  // namespace
}  // namespace velomar
