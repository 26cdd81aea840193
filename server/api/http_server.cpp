#include "server/api/http_server.h"

#include <httplib.h>

#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "server/api/connections.h"
#include "server/api/editions.h"
#include "server/api/home_page.h"
#include "server/course/video.h"
#include "server/speech/recognizer.h"
#include "server/speech/take.h"

namespace velomar::server {
namespace {

namespace fs = std::filesystem;
using HttpRequest = httplib::Request;
using HttpResponse = httplib::Response;

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kContentPath = "/content/";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
constexpr std::size_t kLargestBody = 4 << 20;
// For the request line and the headers, or for the framing of a body sent in chunks.
constexpr std::size_t kLargestOverhead = 64 << 10;

// Through a provider, which the library does not compress: on loopback that would only cost time.
void Send(HttpResponse& response, std::string body, const char* type) {
  if (body.empty()) return response.set_content("", type);
  const std::size_t size = body.size();
  response.set_content_provider(
      size, type, [body = std::move(body)](std::size_t from, std::size_t count, auto& sink) {
        return from <= body.size() && count <= body.size() - from &&
               sink.write(body.data() + from, count);
      });
}

void Send(HttpResponse& response, Response reply) {
  response.status = static_cast<int>(reply.status);
  Send(response, std::move(reply.body), kJson);
}

void SendRefusal(HttpResponse& response, Status status, const std::string& message) {
  response.status = static_cast<int>(status);
  response.set_content(ResponseTo({status, message}).body, kJson);
}

void CloseAfterReply(HttpResponse& response) {
  ConnectionPool::CloseAfterThisRequest();
  response.set_header("Connection", "close");
}

// What the library answers by itself (no such route, a request that cannot be read or is too
// long) comes in the envelope too. After a request that could not be read, what follows on the
// connection cannot be trusted to start a request.
httplib::Server::HandlerResponse SendLibraryRefusal(const HttpRequest&, HttpResponse& response) {
  if (ConnectionPool::ThisRequestIsTooLong()) response.status = static_cast<int>(Status::TooLong);
  if (!response.body.empty() || response.content_provider_) {
    return httplib::Server::HandlerResponse::Unhandled;
  }
  const auto status = static_cast<Status>(response.status);
  if (status == Status::BadRequest || status == Status::TooLong) CloseAfterReply(response);
  const std::map<Status, const char*> kMessages = {
      {Status::BadRequest, "the request cannot be read"},
      {Status::NotFound, "no such address"},
      {Status::TooLong, "the request is too long"}};
  const auto message = kMessages.find(status);
  SendRefusal(response, status,
              message == kMessages.end() ? "the request is not served" : message->second);
  return httplib::Server::HandlerResponse::Handled;
}

// A body that says it is too long is refused before it arrives. (One sent in chunks is cut off
// when it has become too long.)
httplib::Server::HandlerResponse RefuseLongBody(const HttpRequest& request,
                                                HttpResponse& response) {
  const std::string length = request.get_header_value("Content-Length");
  std::size_t bytes = 0;
  const auto [end, error] = std::from_chars(length.data(), length.data() + length.size(), bytes);
  const bool too_long =
      error == std::errc::result_out_of_range || (error == std::errc() && bytes > kLargestBody);
  if (!too_long) return httplib::Server::HandlerResponse::Unhandled;
  CloseAfterReply(response);
  SendRefusal(response, Status::TooLong, "the request is too long");
  return httplib::Server::HandlerResponse::Handled;
}

void SendFailure(const HttpRequest&, HttpResponse& response, std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Refusal& refusal) {
    Send(response, ResponseTo(refusal));
  } catch (const std::exception& error) {
    std::cerr << "a request failed: " << error.what() << '\n';
    Send(response, ResponseTo({Status::ServerError, "the server failed"}));
  }
}

// Nothing when `name` is no file inside the folder, by whatever dots or links it is reached.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& name) {
  if (name.find('\0') != name.npos) return std::nullopt;
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  const fs::path file = fs::canonical(root / name, error);
  if (error || !fs::is_regular_file(file)) return std::nullopt;
  return std::ranges::mismatch(root, file).in1 == root.end() ? std::optional(file) : std::nullopt;
}

const char* ContentType(const fs::path& file) {
  static const std::map<std::string, const char*> kTypes = {{".jpg", "image/jpeg"},
                                                            {".mp3", "audio/mpeg"},
                                                            {".png", "image/png"},
                                                            {".wav", "audio/wav"},
                                                            {".xml", "application/xml"}};
  const auto type = kTypes.find(file.extension().string());
  return type == kTypes.end() ? "application/octet-stream" : type->second;
}

void SendFile(HttpResponse& response, const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + " cannot be read");
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  Send(response, std::move(bytes).str(), ContentType(file));
}

void CheckSpeechKey(const AppServer& app, const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header = request.get_header_value("Authorization");
  if (!header.starts_with(kScheme) || !app.IsSpeechKey(header.substr(kScheme.size()))) {
    throw Refusal(Status::Unauthorized, "the speech key is not valid");
  }
}

std::string Transcript(Recognizer& recognizer, const std::string& wav) {
  if (const std::optional<std::string> why = WhyNotHeard(wav)) {
    throw Refusal(Status::BadRequest, *why);
  }
  const std::optional<Sound> recording = DecodeWav(wav);
  if (!recording) throw Refusal(Status::BadRequest, "the body is not a WAV file");
  return nlohmann::json{{"text", recognizer.Recognize(*recording)}}.dump();
}

}  // namespace

class HttpServer::Listener : public httplib::Server {
 public:
  explicit Listener(ConnectionLimits limits)
      : connections_(WithLongestRequest(limits), [this](httplib::Stream& stream) {
          bool closed = false;
          return process_request(stream, false, closed, nullptr) && !closed;
        }) {
    new_task_queue = [this] { return connections_.NewTaskQueue(); };
    set_tcp_nodelay(true);
    set_payload_max_length(kLargestBody);
    // Only for the header that tells the client so.
    set_keep_alive_timeout(std::chrono::ceil<std::chrono::seconds>(limits.idle).count());
    set_keep_alive_max_count(std::numeric_limits<std::size_t>::max());
    set_pre_routing_handler(RefuseLongBody);
    set_error_handler(HandlerWithResponse(SendLibraryRefusal));
    set_exception_handler(SendFailure);
    // In place of the library's SO_REUSEPORT, under which two servers would share one port.
    set_socket_options([](socket_t socket) {
      const int on = 1;
      setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
  }

  int Bind(int port) {
    const bool any = port == 0;
    if (any) port = bind_to_any_port(kLoopback);
    const bool bound = any ? port > 0 : bind_to_port(kLoopback, port);
    // The library's backlog of five is less than the app opens at once, and a connection that
    // overflows it waits a whole second.
    if (!bound || ::listen(svr_sock_, SOMAXCONN) != 0) {
      throw std::runtime_error("cannot listen on port " + std::to_string(port));
    }
    return port;
  }

 private:
  static ConnectionLimits WithLongestRequest(ConnectionLimits limits) {
    if (limits.longest_request == 0) limits.longest_request = kLargestBody + kLargestOverhead;
    return limits;
  }

  // Each connection is the pool's from the moment it is accepted.
  bool process_and_close_socket(socket_t socket) override {
    connections_.Open(socket);
    return true;
  }

  ConnectionPool connections_;
};

HttpServer::HttpServer(int port, const ConnectionLimits& limits)
    : listener_(std::make_unique<Listener>(limits)),
      origin_(std::string("http://") + kLoopback + ":" + std::to_string(listener_->Bind(port))) {}

HttpServer::~HttpServer() = default;

void HttpServer::Stop() { listener_->stop(); }

void HttpServer::Serve(const AppServer& app, const Course& course, const Catalog& catalog,
                       const fs::path& content_folder) {
  for (const Language language : kLanguages) {
    listener_->Post(BasePath(language) + "(/[^?]{1,64})",
                    [&, language](const HttpRequest& request, HttpResponse& response) {
                      Send(response, app.Handle(language, request.matches[1].str(), request.body));
                    });
    listener_->Get(HomePagePath(language), [&, language](auto&, HttpResponse& response) {
      Send(response, HomePage(course, catalog, language), kHtml);
    });
  }
  listener_->Get(kContentPath + std::string("([^?]{1,255})"), [&](const HttpRequest& request,
                                                                  HttpResponse& response) {
    SendFile(response, Found(FileInside(content_folder, request.matches[1]), "file"));
  });
  listener_->Get("/embed/([\\w-]{1,64})", [&](const HttpRequest& request, HttpResponse& response) {
    Send(response, Found(VideoPage(course, request.matches[1].str(), kContentPath), "video"),
         kHtml);
  });
  // Shared with the route, because connections can outlive this call.
  const auto recognizer = std::make_shared<Recognizer>(course);
  listener_->Post("/speech",
                  [&app, recognizer](const HttpRequest& request, HttpResponse& response) {
                    CheckSpeechKey(app, request);
                    Send(response, Transcript(*recognizer, request.body), kJson);
                  });
  listener_->listen_after_bind();
}

}  // namespace velomar::server
