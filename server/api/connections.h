// Many connections served by a few threads that only move bytes. Until its whole request has
// arrived, a connection costs a socket and a bounded buffer, and no thread; the request is then
// answered on a worker while the others go on. Every connection counts toward the limit from the
// moment it is accepted. When the limit is reached, the connection that has waited longest for
// its next request is closed, or, when every one is in the middle of a request, the one whose
// request began first.
#pragma once

#include <boost/beast/http/message.hpp>
#include <boost/beast/http/string_body.hpp>
#include <functional>
#include <memory>
#include <string>

#include "server/api/http_server.h"
#include "server/api/request.h"

namespace velomar::server {

using HttpRequest = boost::beast::http::request<boost::beast::http::string_body>;
using HttpResponse = boost::beast::http::response<boost::beast::http::string_body>;

struct Handling {
  // Called on a worker with a whole request; never throws.
  std::function<HttpResponse(const HttpRequest&)> answer;
  // Such requests wait for workers of their own, so that they cannot hold up the others.
  std::function<bool(const HttpRequest&)> is_slow;
  // A refusal of a request that could not be read, or is not worth reading to its end.
  std::function<HttpResponse(Status, const std::string&)> refuse;
};

class ConnectionPool {
 public:
  // Listens on the loopback port, or a free one for 0. Connections wait there until Serve.
  ConnectionPool(int port, const ConnectionLimits& limits);
  ~ConnectionPool();  // closes every connection, once the requests under way are answered

  int port() const;

  // Returns after Stop.
  void Serve(Handling handling);

  // From any thread.
  void Stop();

 private:
  class State;
  std::unique_ptr<State> state_;
};

}  // namespace velomar::server
