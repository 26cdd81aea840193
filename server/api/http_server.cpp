/*
 * Routes each HTTP request to the app server, a content file, a video page or the speech
 * recogniser, and turns whatever comes back into an HTTP response. Serve builds the route table
 * and hands three callbacks to the connection pool, which does the reading, writing and threading.
 * A request has its path decoded, is matched against the routes in order, and is answered by the
 * first that fits. Handlers refuse by throwing, and Answer turns the exception into a reply.
 */
#include "server/api/http_server.h"

#include <boost/beast/http/verb.hpp>
#include <charconv>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <regex>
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
namespace http = boost::beast::http;

constexpr const char* kContentPath = "/content/";
constexpr const char* kJson = "application/json; charset=utf-8";
constexpr const char* kHtml = "text/html; charset=utf-8";
// Longer than any address that a route takes.
constexpr std::size_t kLongestPath = 512;

struct Reply {
  Status status = Status::Ok;
  std::string body;
  // A bare pointer that is not owned, so it must point to text that outlives the reply, such as a
  // literal.
  const char* type = kJson;
};

Reply ReplyTo(Response response) { return {response.status, std::move(response.body)}; }

// A route answers the requests of one method whose path matches its pattern whole.
struct Route {
  http::verb method;
  std::regex path;
  std::function<Reply(const HttpRequest&, const std::smatch&)> answer;
  // A slow route is answered by the workers set apart for such requests.
  bool slow = false;
};

// The path of the target, without its query, with %XX turned into the bytes they stand for.
// Nothing when it cannot be read so.
std::optional<std::string> PathOf(const HttpRequest& request) {
  const std::string_view target = request.target();
  // The query is cut off before decoding, so an encoded question mark stays in the path, where no
  // route pattern accepts it.
  const std::string_view path = target.substr(0, target.find('?'));
  std::string decoded;
  for (std::size_t i = 0; i < path.size(); ++i) {
    if (path[i] != '%') {
      decoded += path[i];
      continue;
    }
    unsigned value = 0;
    const auto [end, error] =
        std::from_chars(path.data() + i + 1, path.data() + std::min(path.size(), i + 3), value, 16);
    // Exactly two hex digits must follow the percent sign. "%41" gives the byte 0x41, "A"; "%4g"
    // and a "%4" at the end stop the parse one character early and make the whole path unreadable.
    if (error != std::errc() || end != path.data() + i + 3) return std::nullopt;
    decoded += static_cast<char>(value);
    i += 2;
  }
  return decoded;
}

HttpResponse ResponseOf(Reply reply) {
  // The cast needs the values of Status to be HTTP status codes. 11 is Beast's way to write
  // HTTP/1.1; Answer replaces it with the version of the request.
  HttpResponse response(static_cast<http::status>(reply.status), 11, std::move(reply.body));
  response.set(http::field::content_type, reply.type);
  return response;
}

HttpResponse Refused(Status status, const std::string& message) {
  return ResponseOf(ReplyTo(ResponseTo({status, message})));
}

// Only the message of a Refusal reaches the client. Other failures are written to stderr and
// answered with a general text.
Reply Failure(std::exception_ptr failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const Refusal& refusal) {
    return ReplyTo(ResponseTo(refusal));
  } catch (const std::exception& error) {
    std::cerr << "a request failed: " << error.what() << '\n';
  } catch (...) {
    std::cerr << "a request failed\n";
  }
  return ReplyTo(ResponseTo({Status::ServerError, "the server failed"}));
}

const Route* RouteOf(const std::vector<Route>& routes, const HttpRequest& request,
                     const std::string& path, std::smatch& match) {
  // Checked before any matching, because std::regex may recurse deeper the longer the text is.
  if (path.size() > kLongestPath) return nullptr;
  for (const Route& route : routes) {
    // On success `match` holds iterators into `path`, so the caller must keep that string alive
    // and unchanged for as long as it reads the match.
    if (route.method == request.method() && std::regex_match(path, match, route.path)) {
      return &route;
    }
  }
  return nullptr;
}

HttpResponse Answer(const std::vector<Route>& routes, const HttpRequest& request) {
  Reply reply;
  // Decoding, routing and the handler all run inside this block, so a failure in any of them still
  // yields a reply.
  try {
    const std::optional<std::string> path = PathOf(request);
    if (!path) throw Refusal(Status::BadRequest, "the request cannot be read");
    std::smatch match;
    const Route* route = RouteOf(routes, request, *path, match);
    if (!route) throw Refusal(Status::NotFound, "no such address");
    reply = route->answer(request, match);
  } catch (...) {
    reply = Failure(std::current_exception());
  }
  HttpResponse response = ResponseOf(std::move(reply));
  response.version(request.version());
  return response;
}

// Nothing when `name` is no file inside the folder, by whatever dots or links it is reached.
std::optional<fs::path> FileInside(const fs::path& folder, const std::string& name) {
  // The operating system would end the name at a zero byte and open another file than the one
  // checked.
  if (name.find('\0') != name.npos) return std::nullopt;
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error) return std::nullopt;
  // Resolves dots and links, and fails when the file does not exist. An absolute `name` replaces
  // the root in this join, which the comparison below then catches.
  const fs::path file = fs::canonical(root / name, error);
  if (error || !fs::is_regular_file(file)) return std::nullopt;
  // Compares whole path components, not characters: with root /a/b, the file /a/bc/x differs at
  // the second name and is turned down, though its text starts the same way.
  return std::ranges::mismatch(root, file).in1 == root.end() ? std::optional(file) : std::nullopt;
}

const char* ContentType(const fs::path& file) {
  static const std::map<std::string, const char*> kTypes = {{".jpg", "image/jpeg"},
                                                            {".mp3", "audio/mpeg"},
                                                            {".png", "image/png"},
                                                            {".wav", "audio/wav"},
                                                            {".xml", "application/xml"}};
  // The lookup is case-sensitive, so ".JPG" gets the general type.
  const auto type = kTypes.find(file.extension().string());
  return type == kTypes.end() ? "application/octet-stream" : type->second;
}

Reply FileReply(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) throw std::runtime_error(file.string() + " cannot be read");
  std::ostringstream bytes;
  // The whole file is held in memory. An empty one sets the fail bit of `bytes`, yet still gives
  // an empty body.
  bytes << stream.rdbuf();
  return {Status::Ok, std::move(bytes).str(), ContentType(file)};
}

void CheckSpeechKey(const AppServer& app, const HttpRequest& request) {
  constexpr std::string_view kScheme = "Bearer ";
  const std::string header(request[http::field::authorization]);
  // A missing header reads as empty text and so fails the scheme test.
  if (!header.starts_with(kScheme) || !app.IsSpeechKey(header.substr(kScheme.size()))) {
    throw Refusal(Status::Unauthorized, "the speech key is not valid");
  }
}

std::string Transcript(Recognizer& recognizer, const std::string& wav) {
  // Both checks come before recognition, so a body that fails either is answered as a bad request
  // without costing that work.
  if (const std::optional<std::string> why = WhyNotHeard(wav)) {
    throw Refusal(Status::BadRequest, *why);
  }
  const std::optional<Sound> recording = DecodeWav(wav);
  if (!recording) throw Refusal(Status::BadRequest, "the body is not a WAV file");
  return nlohmann::json{{"text", recognizer.Recognize(*recording)}}.dump();
}

}  // namespace

HttpServer::HttpServer(int port, const ConnectionLimits& limits)
    : connections_(std::make_unique<ConnectionPool>(port, limits)),
      origin_("http://127.0.0.1:" + std::to_string(connections_->port())) {}

// Defined here, where ConnectionPool is a complete type, as the unique_ptr needs in order to
// delete it.
HttpServer::~HttpServer() = default;

void HttpServer::Stop() { connections_->Stop(); }

void HttpServer::Serve(const AppServer& app, const Course& course, const Catalog& catalog,
                       const fs::path& content_folder) {
  std::vector<Route> routes;
  for (const Language language : kLanguages) {
    // The group keeps its slash: "/en/news/get/list" hands "/news/get/list" to the app server.
    // `language` is captured by value because the loop variable ends with each pass.
    routes.push_back({http::verb::post, std::regex(BasePath(language) + "(/[^?]{1,64})"),
                      [&, language](const HttpRequest& request, const std::smatch& match) {
                        return ReplyTo(app.Handle(language, match[1].str(), request.body()));
                      }});
    routes.push_back({http::verb::get, std::regex(HomePagePath(language)),
                      [&, language](const HttpRequest&, const std::smatch&) {
                        return Reply{Status::Ok, HomePage(course, catalog, language), kHtml};
                      }});
  }
  routes.push_back({http::verb::get, std::regex(kContentPath + std::string("([^?]{1,255})")),
                    [&](const HttpRequest&, const std::smatch& match) {
                      return FileReply(Found(FileInside(content_folder, match[1]), "file"));
                    }});
  routes.push_back({http::verb::get, std::regex("/embed/([\\w-]{1,64})"),
                    [&](const HttpRequest&, const std::smatch& match) {
                      return Reply{Status::Ok,
                                   Found(VideoPage(course, match[1].str(), kContentPath), "video"),
                                   kHtml};
                    }});
  // One recogniser serves every speech request, and several slow workers may use it at the same
  // time.
  Recognizer recognizer(course);
  routes.push_back({http::verb::post, std::regex("/speech"),
                    [&](const HttpRequest& request, const std::smatch&) {
                      CheckSpeechKey(app, request);
                      return Reply{Status::Ok, Transcript(recognizer, request.body()), kJson};
                    },
                    true});

  connections_->Serve(
      {.answer = [&routes](const HttpRequest& request) { return Answer(routes, request); },
       .is_slow =
           [&routes](const HttpRequest& request) {
             // The pool asks this apart from the answer, so the route is looked up twice. An
             // unreadable or unknown path counts as not slow and gets its refusal from Answer.
             const std::optional<std::string> path = PathOf(request);
             std::smatch match;
             const Route* route = path ? RouteOf(routes, request, *path, match) : nullptr;
             return route && route->slow;
           },
       .refuse = Refused});
}

}  // namespace velomar::server
