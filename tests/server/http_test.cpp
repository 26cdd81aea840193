// The HTTP side of the server, with limits small enough to reach within a test.

#include <thread>

#include "server/api/http_server.h"
#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using testing::StartsWith;

constexpr std::string_view kSmallRequest = "GET /embed/unknown HTTP/1.1\r\nHost: test\r\n\r\n";
constexpr std::string_view kPost = "POST /en/app/get/info HTTP/1.1\r\nHost: test\r\n";
// Long enough for the server to answer on the slowest machine, short beside the limits that a
// test sets to keep a connection open.
constexpr auto kGenerously = 60s;
constexpr auto kLongerThanAnyTest = std::chrono::minutes(30);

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
    // Answered only once the server serves, after which it can be stopped. It stays open, as the
    // oldest of the test's connections.
    first_ = std::make_unique<RawConnection>(port_);
    first_->Send(kSmallRequest);
    ASSERT_THAT(first_->Receive(kGenerously), StartsWith("HTTP/1.1 404"));
  }

  // Whether a request on a new connection is answered.
  bool Answered() {
    RawConnection connection(port_);
    connection.Send(kSmallRequest);
    return !connection.Receive(kGenerously).empty();
  }

  // Sends the request and expects it refused in the envelope, and the connection closed.
  void ExpectRefused(std::string_view request, std::string_view status) {
    RawConnection connection(port_);
    connection.Send(request);
    const std::string refusal = connection.Receive(kGenerously);
    EXPECT_THAT(refusal, StartsWith("HTTP/1.1 " + std::string(status)));
    EXPECT_EQ(BodyOf(refusal)["result"], "ERROR");
    EXPECT_TRUE(connection.IsClosed(kGenerously));
  }

  std::optional<HttpServer> http_;
  std::thread serving_;
  int port_ = 0;
  std::unique_ptr<RawConnection> first_;
};

TEST_F(Http, ABodyPastTheLimitIsRefusedInTheEnvelopeHoweverItIsSent) {
  Start({});
  const std::string post(kPost);
  ExpectRefused(post + "Content-Length: 160000000\r\n\r\n", "413");

  RawConnection chunked(port_);
  chunked.Send(post + "Transfer-Encoding: chunked\r\n\r\n");
  const std::string chunk = "100000\r\n" + std::string(0x100000, '[') + "\r\n";
  int megabytes_sent = 0;
  while (megabytes_sent < 160 && chunked.Send(chunk)) ++megabytes_sent;
  EXPECT_LT(megabytes_sent, 32) << "the server went on reading";
  EXPECT_EQ(BodyOf(chunked.Receive(kGenerously))["result"], "ERROR");

  RawConnection short_chunks(port_);
  short_chunks.Send(post + "Transfer-Encoding: chunked\r\n\r\n2\r\n{}\r\n0\r\n\r\n");
  EXPECT_EQ(BodyOf(short_chunks.Receive(kGenerously))["result"], "OK");
}

// The body of such a request never arrives: it is refused on its head alone.
TEST_F(Http, ACompressedBodyIsRefusedBeforeItIsRead) {
  Start({.exchange = kLongerThanAnyTest});
  for (const char* encoding : {"gzip", "br", "deflate", "identity, gzip"}) {
    SCOPED_TRACE(encoding);
    ExpectRefused(std::string(kPost) + "Content-Encoding: " + encoding +
                      "\r\nContent-Length: 1000000\r\n\r\n",
                  "400");
  }
  RawConnection plain(port_);
  plain.Send(std::string(kPost) + "Content-Encoding: identity\r\nContent-Length: 2\r\n\r\n{}");
  EXPECT_EQ(BodyOf(plain.Receive(kGenerously))["result"], "OK");
}

TEST_F(Http, HeadsPastTheirLimitsAreRefused) {
  Start({.exchange = kLongerThanAnyTest});
  const auto headers = [](int count, std::size_t length) {
    std::string text;
    for (int i = 0; i < count; ++i) {
      text += "X-Filler-" + std::to_string(i) + ": " + std::string(length, 'a') + "\r\n";
    }
    return text;
  };
  const std::string body = "Content-Length: 2\r\n\r\n{}";
  ExpectRefused(std::string(kPost) + headers(1, 70'000) + body, "413");
  ExpectRefused(std::string(kPost) + headers(2'000, 1) + body, "413");
  ExpectRefused(std::string(kPost) + headers(300'000, 1) + body, "413");

  RawConnection usual(port_);
  usual.Send(std::string(kPost) + headers(40, 100) + body);
  EXPECT_EQ(BodyOf(usual.Receive(kGenerously))["result"], "OK");
}

// Connections count toward the limit from the moment they are accepted, and those that have sent
// nothing yet are the first to go.
TEST_F(Http, ClientsThatHaveNotSentTheirRequestHoldNoThread) {
  Start({.threads = 2, .idle = kLongerThanAnyTest, .most_idle = 8, .exchange = kLongerThanAnyTest});
  std::vector<std::unique_ptr<RawConnection>> slow;
  for (int i = 0; i < 4; ++i) {
    slow.push_back(std::make_unique<RawConnection>(port_));
    slow.back()->Send(i % 2 == 0 ? "GET /en/home HTTP/1.1\r\nHo"
                                 : std::string(kPost) + "Content-Length: 10\r\n\r\n{");
  }
  std::vector<std::unique_ptr<RawConnection>> silent;
  for (int i = 0; i < 10; ++i) silent.push_back(std::make_unique<RawConnection>(port_));

  EXPECT_TRUE(Answered());
  EXPECT_TRUE(silent.front()->IsClosed(kGenerously)) << "the longest waiting of too many";
}

// One large body is read at a time here: the others wait for their turn, and have it when the one
// before has been answered or its connection closed.
TEST_F(Http, LargeBodiesTakeTurns) {
  Start({.exchange = kLongerThanAnyTest, .large_bodies = 1});
  const std::string body = "{}" + std::string(100'000, ' ');
  const std::string head = std::string(kPost) + "Content-Length: 100002\r\n\r\n";
  RawConnection first(port_), second(port_), third(port_);
  auto closing = std::make_unique<RawConnection>(port_);
  first.Send(head + body.substr(0, 70'000));
  second.Send(head + body);
  closing->Send(head + body.substr(0, 70'000));
  third.Send(head + body);
  first.Send(body.substr(70'000));
  EXPECT_EQ(BodyOf(first.Receive(kGenerously))["result"], "OK");
  closing.reset();
  EXPECT_EQ(BodyOf(second.Receive(kGenerously))["result"], "OK");
  EXPECT_EQ(BodyOf(third.Receive(kGenerously))["result"], "OK");
}

TEST_F(Http, TheLongestWaitingOfTooManyConnectionsIsClosed) {
  Start({.threads = 2, .idle = kLongerThanAnyTest, .most_idle = 8});
  std::vector<std::unique_ptr<RawConnection>> idle;
  for (int i = 0; i < 12; ++i) {
    idle.push_back(std::make_unique<RawConnection>(port_));
    if (i % 2 == 1) {
      idle.back()->Send(kSmallRequest);
      ASSERT_FALSE(idle.back()->Receive(kGenerously).empty());
    }
  }
  // Five are one too many each: the test's first and four of the twelve.
  idle.insert(idle.begin(), std::move(first_));
  const auto closed = [&] {
    return std::ranges::count_if(idle, [](auto& c) { return c->IsClosed(); });
  };
  for (const auto until = std::chrono::steady_clock::now() + kGenerously;
       closed() < 5 && std::chrono::steady_clock::now() < until;) {
    std::this_thread::sleep_for(10ms);
  }
  // A connection whose reply has only just left and the next new one may be queued either way.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(idle[i]->IsClosed()) << i;
  for (int i = 6; i < 13; ++i) EXPECT_FALSE(idle[i]->IsClosed()) << i;
  EXPECT_EQ(closed(), 5);
}

TEST_F(Http, ConnectionsAreClosedWhenTheirTimeIsUp) {
  Start({.threads = 2, .idle = 1s, .most_idle = 8, .exchange = 300ms});
  RawConnection kept(port_), silent(port_), slow(port_), slower(port_);
  kept.Send(kSmallRequest);
  EXPECT_FALSE(kept.Receive(kGenerously).empty());
  slow.Send("GET /en/home HTTP/1.1\r\nHo");
  slower.Send(std::string(kPost) + "Content-Length: 10\r\n\r\n{");

  for (RawConnection* connection : {first_.get(), &kept, &silent, &slow, &slower}) {
    EXPECT_TRUE(connection->IsClosed(kGenerously));
  }
  EXPECT_TRUE(Answered());
}

}  // namespace
}  // namespace velomar::server
