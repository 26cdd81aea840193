// The one loopback port behind which the app server, the content server, the speech service and
// the video pages stand.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "server/api/app_server.h"

namespace velomar::server {

class HttpServer {
 public:
  // Takes the port, or a free one for 0. Connections wait there until Serve is called.
  explicit HttpServer(int port);
  ~HttpServer();

  // "http://127.0.0.1:PORT"
  const std::string& origin() const { return origin_; }

  // Returns only if the port fails.
  void Serve(const AppServer& app, const Course& course, const Catalog& catalog,
             const std::filesystem::path& content_folder);

 private:
  class Listener;

  std::unique_ptr<Listener> listener_;
  std::string origin_;
};

}  // namespace velomar::server
