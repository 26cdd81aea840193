// Many connections served by a few threads. A connection holds a thread only while a request of
// its own is coming in or its reply going out. Between requests it waits in one watcher, where it
// costs a socket and nothing more, until it speaks again, stays silent too long, or is the
// longest-waiting of too many.
#pragma once

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "server/api/http_server.h"

namespace velomar::server {

class Connection;

class ConnectionPool {
 public:
  // Serves one request on the stream, and returns whether the connection may stay open.
  using ServeOne = std::function<bool(httplib::Stream&)>;

  ConnectionPool(const ConnectionLimits& limits, ServeOne serve_one);
  ~ConnectionPool();  // closes every connection, once the requests under way are answered

  // For the library's listener, which hands each new connection to a queue of tasks.
  httplib::TaskQueue* NewTaskQueue();

  // Takes over a new connection; called on one of the pool's threads.
  void Open(int socket);

  // Whether the request being served on this thread was cut off for its length.
  static bool ThisRequestIsTooLong();

  // For a request whose end cannot be found, or that is not worth reading to its end.
  static void CloseAfterThisRequest();

 private:
  class Handover;
  using Task = std::function<void()>;
  struct Waiting {
    std::shared_ptr<Connection> connection;
    std::chrono::steady_clock::time_point since;
  };

  void Enqueue(Task task);
  void Work();
  void Serve(const std::shared_ptr<Connection>& connection);
  void Park(const std::shared_ptr<Connection>& connection);
  void Watch();
  void Forget(std::list<Waiting>::iterator waiting);

  const ConnectionLimits limits_;
  const ServeOne serve_one_;

  std::mutex mutex_;
  std::condition_variable work_to_do_;
  std::deque<Task> tasks_;
  std::list<Waiting> idle_;  // longest waiting first
  std::map<std::uint64_t, std::list<Waiting>::iterator> idle_by_id_;
  std::uint64_t next_id_ = 0;
  bool stopping_ = false;

  int watch_ = -1;  // epoll
  int wake_ = -1;   // eventfd
  std::vector<std::thread> workers_;
  std::thread watcher_;
};

}  // namespace velomar::server
