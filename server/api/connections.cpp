#include "server/api/connections.h"

#include <signal.h>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/string.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/read.hpp>
#include <boost/beast/http/write.hpp>
#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace velomar::server {
namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using Error = beast::error_code;

constexpr std::size_t kLargestBody = 4 << 20;
// For the request line and the headers, or for the framing of a body sent in chunks.
constexpr std::size_t kLargestOverhead = 64 << 10;
constexpr std::size_t kMostHeaders = 100;
// A body longer than this is read only while the request holds one of the large bodies' turns.
constexpr std::size_t kSmallBody = 64 << 10;
// Bytes that arrive at once; the buffer also holds a whole head.
constexpr std::size_t kReadAtOnce = 16 << 10;
constexpr std::size_t kLargestBuffer = kLargestOverhead + kReadAtOnce;
// After a refusal, what the client still sends is read and dropped for a while, so that the
// refusal reaches it before the connection is torn down.
constexpr auto kLingering = std::chrono::seconds(2);
constexpr std::size_t kMostLingering = 4 << 20;
constexpr std::size_t kIoThreads = 2;
constexpr auto kAfterFailedAccept = std::chrono::milliseconds(50);
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";

// The program decides which of its threads takes signals such as a request to stop.
void LeaveSignalsToOthers() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == text.npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether every value of the header is `only`, or there is no such header.
bool SaysOnly(const HttpRequest& request, http::field field, std::string_view only) {
  const auto [first, end] = request.equal_range(field);
  for (auto header = first; header != end; ++header) {
    if (!beast::iequals(Trimmed(header->value()), only)) return false;
  }
  return true;
}

// A fixed number of threads that take tasks in turn. Tasks left when it is destroyed still run.
class Workers {
 public:
  explicit Workers(std::size_t threads) {
    for (std::size_t i = 0; i < threads; ++i) {
      threads_.emplace_back([this] {
        LeaveSignalsToOthers();
        Work();
      });
    }
  }

  ~Workers() {
    {
      const std::scoped_lock lock(mutex_);
      stopping_ = true;
    }
    work_to_do_.notify_all();
    for (std::thread& thread : threads_) thread.join();
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  void Post(std::function<void()> task) {
    {
      const std::scoped_lock lock(mutex_);
      tasks_.push_back(std::move(task));
    }
    work_to_do_.notify_one();
  }

 private:
  void Work() {
    for (;;) {
      std::function<void()> task;
      {
        std::unique_lock lock(mutex_);
        work_to_do_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
        if (tasks_.empty()) return;
        task = std::move(tasks_.front());
        tasks_.pop_front();
      }
      task();
    }
  }

  std::mutex mutex_;
  std::condition_variable work_to_do_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::vector<std::thread> threads_;
};

class Connection;

// Which connections are open, and in what order they would be given up.
class Register {
 public:
  using Queue = std::list<std::weak_ptr<Connection>>;

  explicit Register(std::size_t most) : most_(most) {}

  // False when the new connection is to be closed at once, for being one too many while every
  // other is having its request answered.
  bool Admit(const std::shared_ptr<Connection>& connection);

  // A connection that waits for its next request, or is reading one, can be given up for a new
  // one. One whose request is being answered cannot.
  void Waits(Connection& connection) { Move(connection, &waiting_); }
  void Reads(Connection& connection) { Move(connection, &reading_); }
  void Answers(Connection& connection) { Move(connection, nullptr); }
  void Leave(Connection& connection);

 private:
  void Move(Connection& connection, Queue* to);
  void TakeOut(Connection& connection);
  std::shared_ptr<Connection> Victim();

  const std::size_t most_;
  std::mutex mutex_;
  Queue waiting_;  // longest waiting first
  Queue reading_;  // earliest begun first
  std::size_t open_ = 0;
};

// Turns for requests with large bodies, so that all of them together hold a bounded amount of
// memory. A request that waits for its turn reads no further; its client's bytes wait in the
// socket.
class Turns {
 public:
  explicit Turns(std::size_t count) : free_(count) {}

  // True for a turn at once; otherwise the connection is given one when another gives its up.
  bool Take(const std::shared_ptr<Connection>& connection) {
    const std::scoped_lock lock(mutex_);
    if (free_ > 0) {
      --free_;
      return true;
    }
    waiting_.push_back(connection);
    return false;
  }

  void GiveBack();

  // Lets go of those waiting, which must go before the loop that they belong to.
  void Clear() {
    std::list<std::shared_ptr<Connection>> waiting;
    {
      const std::scoped_lock lock(mutex_);
      waiting.swap(waiting_);
    }
  }

  // For a connection that is closed while it waits.
  void Forget(const Connection& connection) {
    const std::scoped_lock lock(mutex_);
    std::erase_if(waiting_, [&](const auto& waiting) { return waiting.get() == &connection; });
  }

 private:
  std::mutex mutex_;
  std::size_t free_;
  std::list<std::shared_ptr<Connection>> waiting_;  // which the list keeps open
};

struct Shared {
  const ConnectionLimits limits;
  Register open;
  Turns large_bodies;
  Handling handling;
  std::optional<Workers> workers;
  std::optional<Workers> slow_workers;
};

class Connection : public std::enable_shared_from_this<Connection> {
 public:
  Connection(tcp::socket socket, Shared& shared) : stream_(std::move(socket)), shared_(shared) {
    buffer_.max_size(kLargestBuffer);
  }
  ~Connection() {
    if (has_turn_) shared_.large_bodies.GiveBack();
    shared_.open.Leave(*this);
  }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  void Start() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
  }

  // From any thread.
  void Close() {
    net::post(stream_.get_executor(), [self = shared_from_this()] {
      Error ignored;
      self->stream_.socket().shutdown(tcp::socket::shutdown_both, ignored);
      self->stream_.close();
      if (self->waits_for_turn_) self->shared_.large_bodies.Forget(*self);
    });
  }

 private:
  friend class Register;
  friend class Turns;

  // On the connection's own strand. A connection closed meanwhile gives the turn back as it goes.
  // The time spent waiting is the server's, so the rest of the request has its time anew.
  void TakeTurn() {
    waits_for_turn_ = false;
    has_turn_ = true;
    if (!stream_.socket().is_open() || !parser_) return;
    stream_.expires_after(shared_.limits.exchange);
    ReadSome();
  }

  void AwaitRequest() {
    shared_.open.Waits(*this);
    if (buffer_.size() > 0) return BeginRequest();
    stream_.expires_after(shared_.limits.idle);
    stream_.async_read_some(buffer_.prepare(kReadAtOnce),
                            [self = shared_from_this()](Error error, std::size_t count) {
                              if (error) return;
                              self->buffer_.commit(count);
                              self->BeginRequest();
                            });
  }

  void BeginRequest() {
    shared_.open.Reads(*this);
    parser_.emplace();
    parser_->header_limit(kLargestOverhead);
    parser_->body_limit(kLargestBody);
    taken_ = 0;
    head_checked_ = false;
    stream_.expires_after(shared_.limits.exchange);
    ReadSome();
  }

  void ReadSome() {
    http::async_read_some(
        stream_, buffer_, *parser_,
        [self = shared_from_this()](Error error, std::size_t count) { self->Read(error, count); });
  }

  void Read(Error error, std::size_t count) {
    taken_ += count;
    if (error == http::error::header_limit || error == http::error::body_limit ||
        error == http::error::buffer_overflow || taken_ > shared_.limits.longest_request) {
      return Refuse(Status::TooLong, "the request is too long");
    }
    if (error == beast::error::timeout || error == net::error::operation_aborted ||
        error == http::error::end_of_stream || error == http::error::partial_message ||
        error == net::error::eof || error == net::error::connection_reset) {
      return;
    }
    if (error) return Refuse(Status::BadRequest, "the request cannot be read");
    if (parser_->is_header_done() && !head_checked_) {
      head_checked_ = true;
      if (!CheckHead()) return;
    }
    if (parser_->is_done()) return Answer();
    ReadBody();
  }

  void ReadBody() {
    if (!has_turn_ && LargeBody()) {
      waits_for_turn_ = !shared_.large_bodies.Take(shared_from_this());
      if (waits_for_turn_) return;
      has_turn_ = true;
    }
    ReadSome();
  }

  bool LargeBody() const {
    const auto& request = parser_->get();
    return parser_->content_length().value_or(request.body().size()) > kSmallBody ||
           request.body().size() > kSmallBody;
  }

  void GiveBackTurn() {
    if (!std::exchange(has_turn_, false)) return;
    shared_.large_bodies.GiveBack();
  }

  // Whether the body is worth reading. The body is taken only as it is sent.
  bool CheckHead() {
    const HttpRequest& request = parser_->get();
    if (static_cast<std::size_t>(std::distance(request.begin(), request.end())) > kMostHeaders) {
      Refuse(Status::TooLong, "the request has too many headers");
      return false;
    }
    if (!SaysOnly(request, http::field::content_encoding, "identity") ||
        !SaysOnly(request, http::field::transfer_encoding, "chunked")) {
      Refuse(Status::BadRequest, "the body's encoding is not accepted");
      return false;
    }
    if (beast::iequals(Trimmed(request[http::field::expect]), "100-continue") &&
        !parser_->is_done()) {
      net::async_write(stream_, net::buffer(kContinue),
                       [self = shared_from_this()](Error error, std::size_t) {
                         if (!error) self->ReadBody();
                       });
      return false;
    }
    return true;
  }

  void Answer() {
    shared_.open.Answers(*this);
    stream_.expires_never();
    auto request = std::make_shared<HttpRequest>(parser_->release());
    parser_.reset();
    Workers& workers =
        shared_.handling.is_slow(*request) ? *shared_.slow_workers : *shared_.workers;
    workers.Post([self = shared_from_this(), request] {
      auto response = std::make_shared<HttpResponse>(self->shared_.handling.answer(*request));
      response->keep_alive(request->keep_alive() && response->keep_alive());
      net::post(self->stream_.get_executor(), [self, response] { self->Reply(response); });
    });
  }

  void Refuse(Status status, const std::string& message) {
    shared_.open.Answers(*this);
    auto response = std::make_shared<HttpResponse>(shared_.handling.refuse(status, message));
    response->keep_alive(false);
    Reply(response);
  }

  void Reply(const std::shared_ptr<HttpResponse>& response) {
    GiveBackTurn();
    if (response->keep_alive()) {
      const auto idle = std::chrono::ceil<std::chrono::seconds>(shared_.limits.idle).count();
      response->set(http::field::keep_alive, "timeout=" + std::to_string(idle));
    }
    response->prepare_payload();
    stream_.expires_after(shared_.limits.exchange);
    http::async_write(stream_, *response,
                      [self = shared_from_this(), response](Error error, std::size_t) {
                        if (error) return;
                        if (response->keep_alive()) return self->AwaitRequest();
                        self->Linger();
                      });
  }

  // What the client sends after the end is dropped, as closing on it would throw away the
  // reply as well.
  void Linger() {
    shared_.open.Reads(*this);
    Error ignored;
    stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
    buffer_.clear();
    stream_.expires_after(kLingering);
    DropSome(0);
  }

  void DropSome(std::size_t dropped) {
    if (dropped > kMostLingering) return;
    stream_.async_read_some(buffer_.prepare(kReadAtOnce),
                            [self = shared_from_this(), dropped](Error error, std::size_t count) {
                              if (error) return;
                              self->DropSome(dropped + count);
                            });
  }

  beast::tcp_stream stream_;
  Shared& shared_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::size_t taken_ = 0;
  bool head_checked_ = false;
  bool has_turn_ = false;
  bool waits_for_turn_ = false;

  // The register's, under its lock.
  Register::Queue* queue_ = nullptr;
  Register::Queue::iterator place_;
  bool counted_ = false;
};

void Turns::GiveBack() {
  std::shared_ptr<Connection> next;
  {
    const std::scoped_lock lock(mutex_);
    if (waiting_.empty()) {
      ++free_;
    } else {
      next = std::move(waiting_.front());
      waiting_.pop_front();
    }
  }
  if (next) net::post(next->stream_.get_executor(), [next] { next->TakeTurn(); });
}

bool Register::Admit(const std::shared_ptr<Connection>& connection) {
  std::shared_ptr<Connection> victim;
  {
    const std::scoped_lock lock(mutex_);
    if (open_ >= most_) {
      victim = Victim();
      if (!victim) return false;
    }
    ++open_;
    connection->counted_ = true;
    connection->queue_ = &waiting_;
    connection->place_ = waiting_.insert(waiting_.end(), connection);
  }
  if (victim) victim->Close();
  return true;
}

std::shared_ptr<Connection> Register::Victim() {
  for (Queue* queue : {&waiting_, &reading_}) {
    // One whose last owner is gone is leaving by itself, and takes itself out.
    for (const std::weak_ptr<Connection>& waiting : *queue) {
      std::shared_ptr<Connection> oldest = waiting.lock();
      if (!oldest) continue;
      TakeOut(*oldest);
      oldest->counted_ = false;
      --open_;
      return oldest;
    }
  }
  return nullptr;
}

void Register::Move(Connection& connection, Queue* to) {
  const std::scoped_lock lock(mutex_);
  if (!connection.counted_) return;  // given up already
  TakeOut(connection);
  if (!to) return;
  connection.queue_ = to;
  connection.place_ = to->insert(to->end(), connection.weak_from_this());
}

void Register::TakeOut(Connection& connection) {
  if (connection.queue_) connection.queue_->erase(connection.place_);
  connection.queue_ = nullptr;
}

void Register::Leave(Connection& connection) {
  const std::scoped_lock lock(mutex_);
  if (!connection.counted_) return;
  TakeOut(connection);
  connection.counted_ = false;
  --open_;
}

}  // namespace

class ConnectionPool::State {
 public:
  State(int port, const ConnectionLimits& limits)
      : shared_{.limits = WithLongestRequest(limits),
                .open = Register(limits.most_idle),
                .large_bodies = Turns(std::max<std::size_t>(1, limits.large_bodies))},
        acceptor_(io_) {
    const tcp::endpoint loopback(net::ip::address_v4::loopback(), static_cast<std::uint16_t>(port));
    Error error;
    acceptor_.open(loopback.protocol(), error);
    // Not SO_REUSEPORT, under which two servers would share one port.
    if (!error) acceptor_.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) acceptor_.bind(loopback, error);
    // The app opens several connections at once.
    if (!error) acceptor_.listen(net::socket_base::max_listen_connections, error);
    if (error) throw std::runtime_error("cannot listen on port " + std::to_string(port));
    port_ = acceptor_.local_endpoint().port();
  }

  // The connections close with the loop.
  ~State() {
    Stop();
    shared_.large_bodies.Clear();
  }

  int port() const { return port_; }

  void Serve(Handling handling) {
    shared_.handling = std::move(handling);
    shared_.workers.emplace(shared_.limits.threads);
    shared_.slow_workers.emplace(std::max<std::size_t>(1, shared_.limits.slow_threads));
    Accept();
    std::vector<std::thread> loops;
    for (std::size_t i = 1; i < kIoThreads; ++i) {
      loops.emplace_back([this] {
        LeaveSignalsToOthers();
        io_.run();
      });
    }
    io_.run();
    for (std::thread& loop : loops) loop.join();
    // The requests under way are answered before the routes go, though their replies are not sent.
    shared_.workers.reset();
    shared_.slow_workers.reset();
  }

  void Stop() { io_.stop(); }

 private:
  static ConnectionLimits WithLongestRequest(ConnectionLimits limits) {
    if (limits.longest_request == 0) limits.longest_request = kLargestBody + kLargestOverhead;
    return limits;
  }

  void Accept() {
    acceptor_.async_accept(net::make_strand(io_), [this](Error error, tcp::socket socket) {
      if (error == net::error::operation_aborted) return;
      if (error) {
        // Out of descriptors, most likely: those in use close in their time.
        retry_.expires_after(kAfterFailedAccept);
        retry_.async_wait([this](Error waited) {
          if (!waited) Accept();
        });
        return;
      }
      Error ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      auto connection = std::make_shared<Connection>(std::move(socket), shared_);
      if (shared_.open.Admit(connection)) connection->Start();
      Accept();
    });
  }

  Shared shared_;
  net::io_context io_{static_cast<int>(kIoThreads)};
  tcp::acceptor acceptor_;
  net::steady_timer retry_{io_};
  int port_ = 0;
};

ConnectionPool::ConnectionPool(int port, const ConnectionLimits& limits)
    : state_(std::make_unique<State>(port, limits)) {}

ConnectionPool::~ConnectionPool() = default;

int ConnectionPool::port() const { return state_->port(); }

void ConnectionPool::Serve(Handling handling) { state_->Serve(std::move(handling)); }

void ConnectionPool::Stop() { state_->Stop(); }

}  // namespace velomar::server
