// An app server on the real course, with a clock that the test moves, and devices that talk to it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "server/api/app_server.h"
#include "server/api/study_path.h"

namespace velomar::server {

using Json = nlohmann::json;

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

struct Reply {
  int status;
  Json body;

  // "OK", the endpoint's own code, or the HTTP status of a refusal.
  std::string Code() const;
};

// What the app keeps of an account.
struct Device {
  std::string key;
  std::string name;
  Id user = 0;
  std::string token;
};

class ServerTest : public testing::Test {
 protected:
  Reply Post(const std::string& path, const Json& fields, Language language = Language::English);

  // Adds the request envelope, leaving alone those of its fields that `fields` has.
  Reply Send(const Device& device, const std::string& path, Json fields = Json::object(),
             Language language = Language::English);
  std::string Code(const Device& device, const std::string& path, Json fields = Json::object());

  // The `data` of a reply that has to be "OK".
  Json Data(const Device& device, const std::string& path, Json fields = Json::object());

  Device NewDevice();
  Device NewLearner();

  // Loads the user as the lobby does. Null when the server does not know the device.
  Json LoadUser(Device& device);

  int Coins(Device& device) { return LoadUser(device).at("total_amount"); }
  void Grant(const Device& device, int coins);
  void Advance(const Device& device, const std::function<void(StudyPath&)>& change);

  // The fields of a report on the page.
  static Json About(const Page& page);
  const Page& FirstPage(PageKind kind) const;

  // Noon, in any time zone, of Tuesday the 2nd of March.
  static Time Start();

  Time now_ = Start();
  TemporaryFolder folder_;
  const Course course_ = Course::Load();
  const Catalog catalog_ = Catalog::Load(CATALOG_FOLDER, course_);
  Database database_{folder_.path(), [this] { return now_; }};
  AppServer server_{database_, course_, catalog_, {}};

 private:
  int devices_ = 0;
};

// A loopback connection of the test's own, to send what no well-behaved client would.
class RawConnection {
 public:
  explicit RawConnection(int port);
  ~RawConnection();
  RawConnection(const RawConnection&) = delete;
  RawConnection& operator=(const RawConnection&) = delete;

  // False once the server has stopped taking what is sent.
  bool Send(std::string_view bytes);

  // One reply, its headers and its body; empty when none comes within the time.
  std::string Receive(std::chrono::milliseconds within = std::chrono::seconds(5));

  // Whether the server closes the connection within the time.
  bool IsClosed(std::chrono::milliseconds within = {});

 private:
  int socket_;
  std::string received_;
};

// The port of "http://host:port".
int PortOf(const std::string& origin);

// The body of a reply, as JSON.
Json BodyOf(const std::string& reply);

// One field of each row.
Json Column(const Json& rows, const std::string& field);

// The row whose field has the value; null when there is none.
Json RowWith(const Json& rows, const std::string& field, const Json& value);

}  // namespace velomar::server
