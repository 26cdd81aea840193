// The HTTP side of the server, with limits small enough to reach within a test.

#include <thread>

#include "server/api/http_server.h"
#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr std::string_view kSmallRequest = "GET /embed/unknown HTTP/1.1\r\nHost: test\r\n\r\n";

class Http : public ServerTest {
 protected:
  ~Http() override {
    if (!http_) return;
    http_->Stop();
    serving_.join();
  }

  void Start(const ConnectionLimits& limits) {
    http_.emplace(0, limits);
    port_ = PortOf(http_->origin());
    serving_ = std::thread([this] { http_->Serve(server_, course_, catalog_, folder_.path()); });
    // Answered only once the server serves, after which it can be stopped.
    RawConnection first(port_);
    first.Send(kSmallRequest);
    ASSERT_THAT(first.Receive(), StartsWith("HTTP/1.1 404"));
  }

  // Whether a request on a new connection is answered within the time.
  bool Answered(std::chrono::milliseconds within) {
    RawConnection connection(port_);
    connection.Send(kSmallRequest);
    return !connection.Receive(within).empty();
  }

  std::optional<HttpServer> http_;
  std::thread serving_;
  int port_ = 0;
};

TEST_F(Http, ABodyPastTheLimitIsRefusedInTheEnvelopeHoweverItIsSent) {
  Start({});
  const std::string post = "POST /en/app/get/info HTTP/1.1\r\nHost: test\r\n";

  RawConnection announced(port_);
  announced.Send(post + "Content-Length: 160000000\r\n\r\n");
  const std::string refusal = announced.Receive();
  EXPECT_THAT(refusal, StartsWith("HTTP/1.1 413"));
  EXPECT_EQ(BodyOf(refusal)["result"], "ERROR");
  EXPECT_TRUE(announced.IsClosed(1s));

  RawConnection chunked(port_);
  chunked.Send(post + "Transfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "100000\r\n" + std::string(0x100000, '[') + "\r\n";
  int megabytes_sent = 0;
  while (megabytes_sent < 160 && chunked.Send(chunk)) ++megabytes_sent;
  EXPECT_LT(megabytes_sent, 32) << "the server went on reading";
  EXPECT_EQ(BodyOf(chunked.Receive())["result"], "ERROR");

  RawConnection short_chunks(port_);
  short_chunks.Send(post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
  EXPECT_EQ(BodyOf(short_chunks.Receive())["result"], "OK");
}

TEST_F(Http, IdleConnectionsHoldNoThreadAndAreClosedAfterAWhile) {
  Start({.threads = 2, .idle = 3s, .most_idle = 8, .exchange = 300ms});
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 12; ++i) {
    idle.push_back(std::make_unique<RawConnection>(port_));
    if (i % 2 == 1) {
      idle.back()->Send(kSmallRequest);
      ASSERT_FALSE(idle.back()->Receive().empty());
    }
  }
  // Requests that never end hold the two threads only until their time is up.
  RawConnection slow(port_), slower(port_);
  slow.Send("GET /en/home HTTP/1.1\r\nHo");
  slower.Send("POST /en/app/get/info HTTP/1.1\r\nHost: test\r\nContent-Length: 10\r\n\r\n{");

  EXPECT_TRUE(Answered(2s));
  EXPECT_TRUE(slow.IsClosed(1s));
  EXPECT_TRUE(slower.IsClosed(1s));
  EXPECT_TRUE(idle.front()->IsClosed()) << "the longest waiting of too many";
  EXPECT_FALSE(idle.back()->IsClosed());
  for (const auto& connection : idle) EXPECT_TRUE(connection->IsClosed(5s));
}

}  // namespace
}  // namespace velomar::server
