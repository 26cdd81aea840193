// A web server for one test, which adds its routes before it sends the first request.
#pragma once

#include <httplib.h>

#include <QString>
#include <thread>

namespace velomar {

template <typename Server = httplib::Server>
class Loopback : public Server {
 public:
  template <typename... Options>
  explicit Loopback(Options... options)
      : Server(options...), port_(this->bind_to_any_port("127.0.0.1")) {
    this->set_keep_alive_max_count(1);
    thread_ = std::jthread([this] { this->listen_after_bind(); });
    while (!this->is_running()) std::this_thread::yield();
  }
  ~Loopback() override { this->stop(); }

  QString Address(const QString& path = {}) const {
    const QString scheme = std::is_same_v<Server, httplib::Server> ? "http" : "https";
    return scheme + "://127.0.0.1:" + QString::number(port_) + path;
  }

  // Answers every GET of `path` with `body`.
  void Serve(const std::string& path, const QByteArray& body, const char* type = "text/html") {
    this->Get(path, [body, type](const auto&, httplib::Response& response) {
      response.set_content(body.toStdString(), type);
    });
  }

  // Announces `body` at `path` and hangs up halfway through it.
  void ServeHalf(const std::string& path, const QByteArray& body) {
    this->Get(path, [body](const auto&, httplib::Response& response) {
      response.set_content_provider(body.size(), "text/html", [body](auto, auto, auto& sink) {
        sink.write(body.data(), body.size() / 2);
        return false;
      });
    });
  }

 private:
  int port_;
  std::jthread thread_;
};

}  // namespace velomar
