#include "server/api/connections.h"

#include <arpa/inet.h>
#include <poll.h>
#include <signal.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace velomar::server {
namespace {

using Steady = std::chrono::steady_clock;

constexpr std::uint64_t kWakeUp = 0;  // the watcher's own event; connections count from 1
constexpr std::size_t kBufferBytes = 16 * 1024;
constexpr int kEventsAtOnce = 64;

// The program decides which of its threads takes signals such as a request to stop.
void LeaveSignalsToOthers() {
  sigset_t all;
  sigfillset(&all);
  pthread_sigmask(SIG_BLOCK, &all, nullptr);
}

int MillisecondsUntil(Steady::time_point deadline) {
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Steady::now());
  return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

// Whether the socket is ready for `events`, or has failed or closed, before the deadline.
bool Ready(int socket, short events, Steady::time_point deadline) {
  pollfd entry{.fd = socket, .events = events, .revents = 0};
  for (;;) {
    const int ready = ::poll(&entry, 1, MillisecondsUntil(deadline));
    if (ready >= 0 || errno != EINTR) return ready > 0;
  }
}

void AddressOf(int socket, bool peer, std::string& ip, int& port) {
  sockaddr_storage address{};
  socklen_t length = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  if ((peer ? ::getpeername : ::getsockname)(socket, generic, &length) != 0) return;
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (address.ss_family == AF_INET) {
    const auto* v4 = reinterpret_cast<const sockaddr_in*>(&address);
    ::inet_ntop(AF_INET, &v4->sin_addr, text.data(), text.size());
    port = ntohs(v4->sin_port);
  } else if (address.ss_family == AF_INET6) {
    const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&address);
    ::inet_ntop(AF_INET6, &v6->sin6_addr, text.data(), text.size());
    port = ntohs(v6->sin6_port);
  }
  ip = text.data();
}

}  // namespace

// One connection, as the library reads and writes it. Each request has a deadline and a length
// beyond which the connection is given up.
class Connection final : public httplib::Stream {
 public:
  explicit Connection(int socket) : socket_(socket) {}
  ~Connection() override { ::close(socket_); }

  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;

  std::uint64_t id = 0;  // while it waits in the watcher

  void BeginRequest(const ConnectionLimits& limits) {
    read_by_ = Steady::now() + limits.exchange;
    write_by_ = {};
    exchange_ = limits.exchange;
    longest_ = limits.longest_request;
    taken_ = 0;
  }

  // Whether something, if only the end of the stream, can be read at once.
  bool HasInput() const { return begin_ < end_ || Ready(socket_, POLLIN, Steady::now()); }
  bool broken() const { return broken_; }
  bool too_long() const { return too_long_; }
  void Close() { broken_ = true; }

  bool is_readable() const override { return begin_ < end_ || Ready(socket_, POLLIN, read_by_); }
  bool is_writable() const override { return Ready(socket_, POLLOUT, WriteBy()); }

  ssize_t read(char* bytes, size_t size) override {
    if (begin_ == end_ && !Fill()) return -1;
    const std::size_t count = std::min(size, end_ - begin_);
    if (taken_ + count > longest_) {
      too_long_ = broken_ = true;
      return -1;
    }
    std::memcpy(bytes, buffer_.data() + begin_, count);
    begin_ += count;
    taken_ += count;
    return static_cast<ssize_t>(count);
  }

  ssize_t write(const char* bytes, size_t size) override {
    for (std::size_t sent = 0; sent < size;) {
      if (!Ready(socket_, POLLOUT, WriteBy())) return Fail();
      const ssize_t count = ::send(socket_, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
      if (count < 0 && errno != EINTR && errno != EAGAIN) return Fail();
      if (count > 0) sent += static_cast<std::size_t>(count);
    }
    return static_cast<ssize_t>(size);
  }

  void get_remote_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(socket_, true, ip, port);
  }
  void get_local_ip_and_port(std::string& ip, int& port) const override {
    AddressOf(socket_, false, ip, port);
  }
  socket_t socket() const override { return socket_; }

 private:
  bool Fill() {
    for (;;) {
      if (!Ready(socket_, POLLIN, read_by_)) break;
      const ssize_t count = ::recv(socket_, buffer_.data(), buffer_.size(), MSG_DONTWAIT);
      if (count > 0) {
        begin_ = 0;
        end_ = static_cast<std::size_t>(count);
        return true;
      }
      if (count == 0 || (errno != EINTR && errno != EAGAIN)) break;
    }
    Fail();
    return false;
  }

  ssize_t Fail() {
    broken_ = true;
    return -1;
  }

  // The reply's time starts with its first byte, as its request may take a while to answer.
  Steady::time_point WriteBy() const {
    if (write_by_ == Steady::time_point()) write_by_ = Steady::now() + exchange_;
    return write_by_;
  }

  const int socket_;
  std::array<char, kBufferBytes> buffer_{};
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  Steady::time_point read_by_;
  mutable Steady::time_point write_by_;
  Steady::duration exchange_{};
  std::size_t longest_ = 0;
  std::size_t taken_ = 0;
  bool broken_ = false;
  bool too_long_ = false;
};

namespace {

thread_local Connection* serving = nullptr;

}  // namespace

// The listener's queue, which is the pool's own.
class ConnectionPool::Handover final : public httplib::TaskQueue {
 public:
  explicit Handover(ConnectionPool& pool) : pool_(pool) {}
  void enqueue(std::function<void()> task) override { pool_.Enqueue(std::move(task)); }
  void shutdown() override {}

 private:
  ConnectionPool& pool_;
};

ConnectionPool::ConnectionPool(const ConnectionLimits& limits, ServeOne serve_one)
    : limits_(limits),
      serve_one_(std::move(serve_one)),
      watch_(::epoll_create1(EPOLL_CLOEXEC)),
      wake_(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
  epoll_event wake_up{.events = EPOLLIN, .data = {.u64 = kWakeUp}};
  if (watch_ < 0 || wake_ < 0 || ::epoll_ctl(watch_, EPOLL_CTL_ADD, wake_, &wake_up) != 0) {
    throw std::runtime_error("cannot watch connections");
  }
  for (std::size_t i = 0; i < limits_.threads; ++i) {
    workers_.emplace_back([this] {
      LeaveSignalsToOthers();
      Work();
    });
  }
  watcher_ = std::thread([this] {
    LeaveSignalsToOthers();
    Watch();
  });
}

ConnectionPool::~ConnectionPool() {
  {
    const std::scoped_lock lock(mutex_);
    stopping_ = true;
  }
  work_to_do_.notify_all();
  const std::uint64_t one = 1;
  [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  for (std::thread& worker : workers_) worker.join();
  watcher_.join();
  idle_by_id_.clear();
  idle_.clear();
  ::close(wake_);
  ::close(watch_);
}

httplib::TaskQueue* ConnectionPool::NewTaskQueue() { return new Handover(*this); }

void ConnectionPool::Open(int socket) { Serve(std::make_shared<Connection>(socket)); }

bool ConnectionPool::ThisRequestIsTooLong() { return serving && serving->too_long(); }

void ConnectionPool::CloseAfterThisRequest() {
  if (serving) serving->Close();
}

void ConnectionPool::Enqueue(Task task) {
  {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  work_to_do_.notify_one();
}

// Tasks left when the pool stops still run, so that each new connection is closed.
void ConnectionPool::Work() {
  for (;;) {
    Task task;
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

void ConnectionPool::Serve(const std::shared_ptr<Connection>& connection) {
  for (;;) {
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_) return;
    }
    if (!connection->HasInput()) return Park(connection);
    connection->BeginRequest(limits_);
    serving = connection.get();
    const bool stays_open = serve_one_(*connection);
    serving = nullptr;
    if (!stays_open || connection->broken()) return;
  }
}

void ConnectionPool::Park(const std::shared_ptr<Connection>& connection) {
  const std::scoped_lock lock(mutex_);
  if (stopping_) return;
  if (idle_.size() >= limits_.most_idle && !idle_.empty()) Forget(idle_.begin());
  connection->id = ++next_id_;
  epoll_event readable{.events = EPOLLIN | EPOLLRDHUP | EPOLLONESHOT,
                       .data = {.u64 = connection->id}};
  if (::epoll_ctl(watch_, EPOLL_CTL_ADD, connection->socket(), &readable) != 0) return;
  idle_.push_back({connection, Steady::now()});
  idle_by_id_.emplace(connection->id, std::prev(idle_.end()));
  // The watcher waits for the first connection to time out, and there was none before.
  if (idle_.size() == 1) {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto written = ::write(wake_, &one, sizeof one);
  }
}

// Closes the connection, unless it has been taken from the list to be served.
void ConnectionPool::Forget(std::list<Waiting>::iterator waiting) {
  ::epoll_ctl(watch_, EPOLL_CTL_DEL, waiting->connection->socket(), nullptr);
  idle_by_id_.erase(waiting->connection->id);
  idle_.erase(waiting);
}

void ConnectionPool::Watch() {
  std::array<epoll_event, kEventsAtOnce> events{};
  for (;;) {
    int timeout = -1;
    {
      const std::scoped_lock lock(mutex_);
      if (stopping_) return;
      if (!idle_.empty()) timeout = MillisecondsUntil(idle_.front().since + limits_.idle);
    }
    const int count = ::epoll_wait(watch_, events.data(), kEventsAtOnce, timeout);

    std::unique_lock lock(mutex_);
    if (stopping_) return;
    bool woken = false;
    for (int i = 0; i < count; ++i) {
      const std::uint64_t id = events[i].data.u64;
      if (id == kWakeUp) {
        std::uint64_t ignored = 0;
        [[maybe_unused]] const auto read = ::read(wake_, &ignored, sizeof ignored);
        continue;
      }
      // A connection closed meanwhile for being one too many has left the map.
      const auto found = idle_by_id_.find(id);
      if (found == idle_by_id_.end()) continue;
      std::shared_ptr<Connection> connection = found->second->connection;
      Forget(found->second);
      tasks_.push_back([this, connection] { Serve(connection); });
      woken = true;
    }
    const auto now = Steady::now();
    while (!idle_.empty() && idle_.front().since + limits_.idle <= now) Forget(idle_.begin());
    lock.unlock();
    if (woken) work_to_do_.notify_all();
  }
}

}  // namespace velomar::server
