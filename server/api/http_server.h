// The one loopback port behind which the app server, the content server, the speech service and
// the video pages stand.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "server/api/app_server.h"

namespace velomar::server {

class ConnectionPool;

// How much the server spends on its connections.
struct ConnectionLimits {
  // That answer requests; those that move bytes are apart.
  std::size_t threads = 16;
  // That recognise speech, apart from the others, so that long takes hold up no other request.
  std::size_t slow_threads = 2;
  // Longer than the app keeps an idle connection, so that no request of the app meets one that is
  // just closing.
  std::chrono::milliseconds idle = std::chrono::seconds(150);
  // Open at once, counted from the moment each is accepted.
  std::size_t most_idle = 512;
  // For all of a request to arrive, and apart from that for all of its reply to leave.
  std::chrono::milliseconds exchange = std::chrono::seconds(10);
  // Of a request's line, headers and body together, however the body is framed.
  std::size_t longest_request = 0;
  // Requests with a body over 64 kB that are read or answered at once; the others wait their turn.
  std::size_t large_bodies = 16;
};

class HttpServer {
 public:
  // Takes the port, or a free one for 0. Connections wait there until Serve is called.
  explicit HttpServer(int port, const ConnectionLimits& limits = {});
  ~HttpServer();

  // "http://127.0.0.1:PORT"
  const std::string& origin() const { return origin_; }

  // Returns only if the port fails, or after Stop.
  void Serve(const AppServer& app, const Course& course, const Catalog& catalog,
             const std::filesystem::path& content_folder);

  // From any thread. Requests under way are answered when the server is destroyed.
  void Stop();

 private:
  std::unique_ptr<ConnectionPool> connections_;
  std::string origin_;
};

}  // namespace velomar::server
