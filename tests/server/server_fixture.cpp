/*
 * Runs the app server inside the test process: fields become a JSON body, go through
 * AppServer::Handle and come back as a parsed Reply. A device has to be registered and then loaded
 * before it can use Send, because loading is what fills in its token; NewLearner does both. Grant
 * and Advance skip the endpoints and write to the same database that the server reads.
 * RawConnection is apart from this and speaks to a port over TCP, keeping bytes it has read but
 * not yet handed out. The functions at the end pick values out of replies and rows.
 */
#include "tests/server/server_fixture.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

namespace velomar::server {

TemporaryFolder::TemporaryFolder() {
  std::string name = std::filesystem::temp_directory_path() / "velomar-server-XXXXXX";
  // mkdtemp() puts the final name into the buffer it is given, which is why the template is a
  // writable string and path_ is set afterwards.
  if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
  path_ = name;
}

// folder_ is declared before database_ in ServerTest and so destroyed after it: the database is
// gone by the time its files are removed.
TemporaryFolder::~TemporaryFolder() { std::filesystem::remove_all(path_); }

// Gives both kinds of outcome as text, so a test can compare with "-2" from the endpoint or "401"
// from the status in the same way.
std::string Reply::Code() const {
  return status == 200 ? body.at("result").get<std::string>() : std::to_string(status);
}

Time ServerTest::Start() {
  // Months count from 0, so 2 is March. mktime() reads the fields as local time, and -1 lets it
  // find out whether summer time applies. Twelve hours later it is midnight, which the tests of
  // daily limits use.
  std::tm noon{.tm_hour = 12, .tm_mday = 2, .tm_mon = 2, .tm_year = 2027 - 1900, .tm_isdst = -1};
  return Time(std::chrono::seconds(std::mktime(&noon)));
}

// Calls the server without a socket. The body of a refusal is parsed as well and has to be JSON,
// or parse() throws.
Reply ServerTest::Post(const std::string& path, const Json& fields, Language language) {
  const Response response = server_.Handle(language, path, fields.dump());
  return {static_cast<int>(response.status), Json::parse(response.body)};
}

// Ids are sent as text. With user_seq already in the fields, the request is about that user but
// still carries the device's own token.
Reply ServerTest::Send(const Device& device, const std::string& path, Json fields,
                       Language language) {
  fields.emplace("user_seq", std::to_string(device.user));
  fields.emplace("access_user_seq", std::to_string(device.user));
  fields.emplace("access_token", device.token);
  return Post(path, fields, language);
}

std::string ServerTest::Code(const Device& device, const std::string& path, Json fields) {
  return Send(device, path, std::move(fields)).Code();
}

Json ServerTest::Data(const Device& device, const std::string& path, Json fields) {
  const Reply reply = Send(device, path, std::move(fields));
  // Throws rather than using an EXPECT, because the caller goes on to use the value; the exception
  // ends the test and shows the whole reply.
  if (reply.Code() != "OK") throw std::runtime_error(path + " answered " + reply.body.dump());
  return reply.body.at("data");
}

// Makes up the key and name alone and sends nothing, so user stays 0 and the token empty. The
// counter is raised first: the third device of a test is "Learner3".
Device ServerTest::NewDevice() {
  const std::string number = std::to_string(++devices_);
  return {.key = "0b9f6c1e-57aa-4d0c-9a41-00000000000" + number, .name = "Learner" + number};
}

Device ServerTest::NewLearner() {
  Device device = NewDevice();
  const Reply reply =
      Post("/user/register/device_store",
           {{"user_key", device.key}, {"store", "AOS"}, {"user_name", device.name}});
  device.user = std::stoll(reply.body.at("data").at("user_seq").get<std::string>());
  LoadUser(device);
  return device;
}

// Stores the token of this reply in the device, which is why the device is not const. A device
// that is not known gets an empty list as data, but a token field is read even then.
Json ServerTest::LoadUser(Device& device) {
  const Reply reply = Post("/user/auth/info",
                           {{"user_seq", std::to_string(device.user)}, {"user_key", device.key}});
  device.token = reply.body.at("access_token");
  return reply.body.at("data") == Json::array() ? Json() : reply.body.at("data").at(0);
}

// The amount also becomes a line in the coin log, which the shop tests count on.
void ServerTest::Grant(const Device& device, int coins) {
  Transaction tx(database_);
  wallet::Credit(tx, device.user, coins, Reason::StaffGift);
  tx.Commit();
}

// The path lives just as long as this call, so the change must not keep a reference to it. If the
// change throws, Commit() is not reached.
void ServerTest::Advance(const Device& device, const std::function<void(StudyPath&)>& change) {
  Transaction tx(database_);
  StudyPath path(tx, course_, device.user);
  change(path);
  tx.Commit();
}

// The first key depends on the kind of page, as quizzes and slides are named by different fields.
Json ServerTest::About(const Page& page) {
  return {{IsQuiz(page.kind) ? "quiz_detail_seq" : "slide_detail_seq", std::to_string(page.id)},
          {"step_seq", std::to_string(page.step_id)},
          {"stage_seq", std::to_string(page.stage_id)},
          {"level_seq", std::to_string(page.level_id)}};
}

// First in the order of the course. The result is a reference and not a copy, and it throws rather
// than returning nothing.
const Page& ServerTest::FirstPage(PageKind kind) const {
  for (const Page* page : course_.pages()) {
    if (page->kind == kind) return *page;
  }
  throw std::runtime_error("the course has no page of this kind");
}

RawConnection::RawConnection(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    throw std::runtime_error("cannot connect to the server");
  }
}

RawConnection::~RawConnection() { ::close(socket_); }

// Waits up to two seconds for room each time, not in total, and sends what fits until nothing is
// left.
bool RawConnection::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    pollfd entry{.fd = socket_, .events = POLLOUT, .revents = 0};
    if (::poll(&entry, 1, 2000) != 1) return false;
    // MSG_NOSIGNAL turns a connection closed by the server into an error instead of a signal that
    // would kill the test. MSG_DONTWAIT keeps a full buffer from blocking past the poll.
    const ssize_t sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

// Looks for a whole reply in what is already there before it reads more. Bytes after the first
// reply stay for the next call, and so does an incomplete reply when time runs out.
std::string RawConnection::Receive(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  for (;;) {
    const std::size_t end_of_headers = received_.find("\r\n\r\n");
    if (end_of_headers != std::string::npos) {
      const std::size_t at = received_.find("Content-Length: ");
      // For "HTTP/1.1 200 OK", a line break and "Content-Length: 5", the name is at 17 and its
      // number at 33. The headers end at 34, so the size is 34 + 4 + 5 = 43. A name that is
      // absent, or found beyond the headers, counts as length 0.
      const std::size_t length = at < end_of_headers ? std::stoul(received_.substr(at + 16)) : 0;
      const std::size_t size = end_of_headers + 4 + length;
      if (received_.size() >= size) {
        std::string reply = received_.substr(0, size);
        received_.erase(0, size);
        return reply;
      }
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    if (left.count() <= 0 || ::poll(&entry, 1, static_cast<int>(left.count())) != 1) return "";
    char bytes[4096];
    const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
    if (count <= 0) return "";
    received_.append(bytes, static_cast<std::size_t>(count));
  }
}

// Reads on past waiting data, since the end of the stream shows only behind it, and keeps that
// data for Receive(). An error such as a reset counts as closed.
bool RawConnection::IsClosed(std::chrono::milliseconds within) {
  const auto deadline = std::chrono::steady_clock::now() + within;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    // A negative timeout would make poll() wait for ever, hence the 0, which also makes the
    // default call a look without waiting.
    if (::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(0, left.count()))) != 1) {
      return false;
    }
    char bytes[4096];
    const ssize_t count = ::recv(socket_, bytes, sizeof bytes, 0);
    if (count <= 0) return true;
    received_.append(bytes, static_cast<std::size_t>(count));
  }
}

int PortOf(const std::string& origin) { return std::stoi(origin.substr(origin.rfind(':') + 1)); }

// Null when the headers have no end, as in the empty text of a Receive() that timed out. A body
// that is not JSON gives a discarded value and no exception.
Json BodyOf(const std::string& reply) {
  const std::size_t end_of_headers = reply.find("\r\n\r\n");
  if (end_of_headers == std::string::npos) return {};
  return Json::parse(reply.substr(end_of_headers + 4), nullptr, false);
}

Json Column(const Json& rows, const std::string& field) {
  Json values = Json::array();
  for (const Json& row : rows) values.push_back(row.at(field));
  return values;
}

// The first match wins. The type counts in the comparison: "1" does not find 1.
Json RowWith(const Json& rows, const std::string& field, const Json& value) {
  for (const Json& row : rows) {
    if (row.at(field) == value) return row;
  }
  return {};
}

}  // namespace velomar::server
