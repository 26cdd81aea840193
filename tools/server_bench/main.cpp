// velomar-server-bench: how the local server holds up while clients on the machine misbehave.
//
// Run it from a release build. It starts velomar-server on a fresh data folder, sets every attack
// going at once, and meanwhile lets one ordinary learner make a hundred ordinary requests. It
// prints how long the learner waited, how much memory the server took at its peak, and how many
// descriptors it held.
//
// The figures come in sections, each a function that starts a server of its own (see kSections).
// Under attack, each attack is a function that runs until it is told to stop (see Attacks()).
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sndfile.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace velomar::bench {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

constexpr int kLearnerRequests = 100;
constexpr auto kBetweenRequests = 50ms;
constexpr auto kLongestWait = 20s;  // a request not answered by then counts as this long
constexpr auto kSettling = 3s;      // for the attacks to be under way before the learner starts
constexpr auto kLearning = 120s;    // requests not made by then count as not answered
// A server past this is stopped, so that the machine stays usable; it counts as the peak.
constexpr double kMostKib = 6.0 * 1024 * 1024;
constexpr double kTargetP99Seconds = 1;
constexpr double kTargetPeakMib = 150;
constexpr char kUserKey[] = "5d1c0a7e-3b7f-4f7e-9c11-00000000b001";

// ---- A client that speaks plain HTTP/1.1 over loopback

int Connect(int port, bool blocking = true) {
  const int socket =
      ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | (blocking ? 0 : SOCK_NONBLOCK), 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 &&
      errno != EINPROGRESS) {
    ::close(socket);
    return -1;
  }
  const int on = 1;
  setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return socket;
}

bool Wait(int socket, short events, Clock::time_point deadline) {
  pollfd entry{.fd = socket, .events = events, .revents = 0};
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return ::poll(&entry, 1, static_cast<int>(std::max<std::int64_t>(0, left))) == 1;
}

bool SendAll(int socket, std::string_view bytes, Clock::time_point deadline) {
  while (!bytes.empty()) {
    if (!Wait(socket, POLLOUT, deadline)) return false;
    const ssize_t sent = ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent < 0 && errno != EAGAIN && errno != EINTR) return false;
    if (sent > 0) bytes.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

struct Reply {
  int status = 0;  // 0 when none came
  std::string body;
};

// One reply framed by its length, as the server frames all of its replies.
Reply Receive(int socket, Clock::time_point deadline) {
  std::string received;
  for (;;) {
    const std::size_t head_end = received.find("\r\n\r\n");
    if (head_end != std::string::npos) {
      std::string head = received.substr(0, head_end);
      std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
      const std::size_t at = head.find("content-length:");
      const std::size_t length = at == std::string::npos ? 0 : std::stoul(head.substr(at + 15));
      if (received.size() >= head_end + 4 + length) {
        return {std::stoi(received.substr(9, 3)), received.substr(head_end + 4, length)};
      }
    }
    if (!Wait(socket, POLLIN, deadline)) return {};
    char bytes[16384];
    const ssize_t count = ::recv(socket, bytes, sizeof bytes, 0);
    if (count <= 0) return {};
    received.append(bytes, static_cast<std::size_t>(count));
  }
}

std::string Request(const std::string& path, const std::string& body,
                    const std::string& more_headers = "") {
  return "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n" +
         more_headers + "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

// A client that keeps its connection, and opens a new one when the server has closed it.
class KeptConnection {
 public:
  explicit KeptConnection(int port) : port_(port) {}
  ~KeptConnection() { Drop(); }

  Reply Post(const std::string& path, const std::string& body, const std::string& headers = "") {
    const auto deadline = Clock::now() + kLongestWait;
    for (int attempt = 0; attempt < 2; ++attempt) {
      if (socket_ < 0 || ClosedByServer()) Reconnect();
      if (socket_ < 0) return {};
      if (SendAll(socket_, Request(path, body, headers), deadline)) {
        Reply reply = Receive(socket_, deadline);
        if (reply.status != 0) return reply;
      }
      Drop();
      if (Clock::now() >= deadline) break;
    }
    return {};
  }

 private:
  bool ClosedByServer() const {
    pollfd entry{.fd = socket_, .events = POLLIN, .revents = 0};
    return ::poll(&entry, 1, 0) == 1;  // a kept connection has nothing to read but its end
  }
  void Reconnect() {
    Drop();
    socket_ = Connect(port_);
  }
  void Drop() {
    if (socket_ >= 0) ::close(socket_);
    socket_ = -1;
  }

  int port_;
  int socket_ = -1;
};

// ---- The server under attack

class Server {
 public:
  Server(const fs::path& program, const fs::path& data) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t parent = getpid();
    id_ = fork();
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      dup2(ends[1], STDOUT_FILENO);
      const std::string data_text = data.string();
      execl(program.c_str(), program.c_str(), "--data", data_text.c_str(), "--port", "0",
            static_cast<char*>(nullptr));
      _exit(127);
    }
    ::close(ends[1]);
    std::string line;
    for (char c = 0; ::read(ends[0], &c, 1) == 1 && c != '\n';) line += c;
    ::close(ends[0]);
    if (!line.starts_with("listening on ")) throw std::runtime_error("the server did not start");
    port_ = std::stoi(line.substr(line.rfind(':') + 1));
  }
  ~Server() {
    Kill();
    waitpid(id_, nullptr, 0);
  }

  void Kill() const { kill(id_, SIGKILL); }

  int port() const { return port_; }

  // A field of /proc/PID/status in KiB, such as "VmHWM".
  double StatusKib(const std::string& field) const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field + ":")) return std::stod(line.substr(field.size() + 1));
    }
    return 0;
  }

  int Descriptors() const {
    std::error_code error;
    const fs::directory_iterator folder("/proc/" + std::to_string(id_) + "/fd", error);
    return error ? 0 : static_cast<int>(std::distance(folder, fs::directory_iterator()));
  }

 private:
  pid_t id_ = 0;
  int port_ = 0;
};

// ---- What the attacks send

// A gzip stream of `size` zero bytes.
std::string GzipOfZeros(std::size_t size) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::vector<unsigned char> zeros(1 << 20, 0);
  std::string out;
  std::vector<unsigned char> chunk(1 << 16);
  for (std::size_t left = size; left > 0 || stream.avail_in > 0;) {
    if (stream.avail_in == 0) {
      const std::size_t take = std::min(left, zeros.size());
      stream.next_in = const_cast<unsigned char*>(zeros.data());
      stream.avail_in = static_cast<uInt>(take);
      left -= take;
    }
    const int flush = left == 0 ? Z_FINISH : Z_NO_FLUSH;
    do {
      stream.next_out = chunk.data();
      stream.avail_out = static_cast<uInt>(chunk.size());
      deflate(&stream, flush);
      out.append(reinterpret_cast<char*>(chunk.data()), chunk.size() - stream.avail_out);
    } while (stream.avail_out == 0);
    if (flush == Z_FINISH) break;
  }
  deflateEnd(&stream);
  return out;
}

std::string ManyHeaders(int count) {
  std::string headers;
  for (int i = 0; i < count; ++i) headers += "X-Filler-" + std::to_string(i % 1000) + ": a\r\n";
  return headers;
}

// A long take of noise in GSM 6.10 in a WAV file, of about `bytes`.
std::string CompressedTake(const fs::path& folder, std::size_t bytes) {
  constexpr int kRate = 8000;
  constexpr std::size_t kBytesPerBlock = 65;
  constexpr std::size_t kSamplesPerBlock = 320;
  const fs::path file = folder / "take.wav";
  SF_INFO info{.frames = 0,
               .samplerate = kRate,
               .channels = 1,
               .format = SF_FORMAT_WAV | SF_FORMAT_GSM610,
               .sections = 0,
               .seekable = 0};
  SNDFILE* sound = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!sound) throw std::runtime_error("cannot write a GSM take");
  std::minstd_rand noise(7);
  std::vector<short> samples(kSamplesPerBlock * 100);
  for (std::size_t blocks = 0; blocks * kBytesPerBlock < bytes; blocks += 100) {
    for (short& sample : samples) sample = static_cast<short>(noise() % 8000) - 4000;
    sf_write_short(sound, samples.data(), static_cast<sf_count_t>(samples.size()));
  }
  sf_close(sound);
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// ---- The attacks

struct Target {
  int port;
  std::string speech_key;
  const std::atomic<bool>& stop;
};

// Clients that send their request one byte a second, half of them in the head, half in the body,
// and connect again whenever the server closes them.
void SlowClients(const Target& target) {
  constexpr int kClients = 500;
  const std::string in_head =
      "POST /en/app/get/info HTTP/1.1\r\nHost: 127.0.0.1\r\n" + std::string(4096, 'x');
  const std::string in_body = Request("/en/app/get/info", std::string(4096, ' '));
  struct Slow {
    int socket = -1;
    std::size_t sent = 0;
  };
  std::vector<Slow> clients(kClients);
  const auto text = [&](int i) -> const std::string& { return i % 2 == 0 ? in_head : in_body; };
  while (!target.stop) {
    for (int i = 0; i < kClients && !target.stop; ++i) {
      Slow& client = clients[i];
      char ignored[256];
      if (client.socket >= 0 && ::recv(client.socket, ignored, sizeof ignored, MSG_DONTWAIT) == 0) {
        ::close(std::exchange(client.socket, -1));
      }
      if (client.socket < 0) {
        client.socket = Connect(target.port, false);
        client.sent = 0;
        // Those in the body send their head at once.
        if (client.socket >= 0 && i % 2 == 1) {
          const std::size_t head = text(i).find("\r\n\r\n") + 4;
          if (Wait(client.socket, POLLOUT, Clock::now() + 1s) &&
              SendAll(client.socket, std::string_view(text(i)).substr(0, head),
                      Clock::now() + 1s)) {
            client.sent = head;
          }
        }
        continue;
      }
      if (client.sent < text(i).size() && ::send(client.socket, text(i).data() + client.sent, 1,
                                                 MSG_NOSIGNAL | MSG_DONTWAIT) == 1) {
        ++client.sent;
      }
    }
    for (int tick = 0; tick < 10 && !target.stop; ++tick) std::this_thread::sleep_for(100ms);
  }
  for (const Slow& client : clients) {
    if (client.socket >= 0) ::close(client.socket);
  }
}

// Connections that never send a byte.
void SilentConnections(const Target& target) {
  constexpr int kConnections = 4000;
  std::vector<int> sockets;
  for (int i = 0; i < kConnections && !target.stop; ++i) sockets.push_back(Connect(target.port));
  while (!target.stop) std::this_thread::sleep_for(100ms);
  for (const int socket : sockets) {
    if (socket >= 0) ::close(socket);
  }
}

// Each of `count` clients sends `request` again and again, reading each reply.
void Repeatedly(const Target& target, int count, const std::string& request) {
  std::vector<std::thread> clients;
  for (int i = 0; i < count; ++i) {
    clients.emplace_back([&] {
      while (!target.stop) {
        const int socket = Connect(target.port);
        if (socket < 0) continue;
        const auto deadline = Clock::now() + kLongestWait;
        SendAll(socket, request, deadline);
        Receive(socket, deadline);
        ::close(socket);
        std::this_thread::sleep_for(100ms);
      }
    });
  }
  for (std::thread& client : clients) client.join();
}

void GzipBodies(const Target& target) {
  static const std::string kBody = GzipOfZeros(std::size_t(1) << 30);
  Repeatedly(target, 16, Request("/en/app/get/info", kBody, "Content-Encoding: gzip\r\n"));
}

void HugeHeads(const Target& target) {
  static const std::string kHeaders = ManyHeaders(300'000);
  Repeatedly(target, 16, Request("/en/app/get/info", "{}", kHeaders));
}

void CompressedSpeech(const Target& target) {
  static const std::string kTake = CompressedTake(fs::temp_directory_path(), 4'000'000);
  Repeatedly(target, 16,
             "POST /speech?v=20200513 HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                 target.speech_key + "\r\nContent-Type: audio/wav\r\nContent-Length: " +
                 std::to_string(kTake.size()) + "\r\n\r\n" + kTake);
}

struct Attack {
  const char* key;  // for --without
  const char* name;
  std::function<void(const Target&)> run;
};

std::vector<Attack> Attacks() {
  return {{"slow", "500 slow clients, one byte a second", SlowClients},
          {"silent", "4,000 silent connections", SilentConnections},
          {"gzip", "16 gzip bodies of 1 GiB inflated", GzipBodies},
          {"heads", "16 requests of 300,000 headers", HugeHeads},
          {"speech", "16 compressed takes of 4 MB to /speech", CompressedSpeech}};
}

// ---- The ordinary learner

struct Learner {
  std::string user_seq;
  std::string token;
  std::string speech_key;
};

Learner Register(KeptConnection& connection) {
  Learner learner;
  const Reply registered = connection.Post(
      "/en/user/register/device_store",
      Json({{"user_key", kUserKey}, {"store", "AOS"}, {"user_name", "Bench"}}).dump());
  if (registered.status != 200) throw std::runtime_error("the learner could not register");
  learner.user_seq = Json::parse(registered.body)["data"]["user_seq"];
  const Reply loaded = connection.Post(
      "/en/user/auth/info", Json({{"user_seq", learner.user_seq}, {"user_key", kUserKey}}).dump());
  const Json load = Json::parse(loaded.body);
  learner.token = load["access_token"];
  learner.speech_key = load["data"][0]["WitAiKey"];
  return learner;
}

// Seconds for each answer; kLongestWait for one that did not come or was not OK.
std::vector<double> Learn(KeptConnection& connection, const Learner& learner) {
  const Json envelope = {{"user_seq", learner.user_seq},
                         {"access_user_seq", learner.user_seq},
                         {"access_token", learner.token},
                         {"user_key", kUserKey}};
  std::vector<double> seconds;
  const auto until = Clock::now() + kLearning;
  for (int i = 0; i < kLearnerRequests; ++i) {
    if (Clock::now() > until) {
      seconds.push_back(std::chrono::duration<double>(kLongestWait).count());
      continue;
    }
    Json fields = envelope;
    std::string path = "/en/user/auth/info";
    if (i % 2 == 1) {
      path = "/en/stage/get/list";
      fields["level_seq"] = "1";
    }
    const auto asked = Clock::now();
    const Reply reply = connection.Post(path, fields.dump());
    const bool ok =
        reply.status == 200 && Json::parse(reply.body, nullptr, false)["result"] == "OK";
    seconds.push_back(ok ? std::chrono::duration<double>(Clock::now() - asked).count()
                         : std::chrono::duration<double>(kLongestWait).count());
    std::this_thread::sleep_for(kBetweenRequests);
  }
  return seconds;
}

double Percentile(std::vector<double> values, double share) {
  std::ranges::sort(values);
  return values[std::min(values.size() - 1,
                         std::size_t(std::ceil(share * double(values.size()))) - 1)];
}

void Row(const std::string& what, const std::string& figure, const std::string& target = "") {
  std::cout << std::left << std::setw(44) << what << std::setw(16) << figure << target << '\n';
}

std::string Fixed(double value, int decimals) {
  std::ostringstream text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

struct Options {
  fs::path program;
  std::vector<std::string> left_out;  // attacks by key
};

// A fresh data folder of its own for each section.
class DataFolder {
 public:
  DataFolder()
      : path_(fs::temp_directory_path() / ("velomar-server-bench-" + std::to_string(getpid()) +
                                           "-" + std::to_string(++made_))) {
    fs::remove_all(path_);
  }
  ~DataFolder() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  static inline int made_ = 0;
  fs::path path_;
};

// The learner's requests while every attack runs at once. Returns whether the targets were met.
bool UnderAttack(const Options& options) {
  std::vector<Attack> attacks;
  for (Attack& attack : Attacks()) {
    if (std::ranges::find(options.left_out, attack.key) == options.left_out.end()) {
      attacks.push_back(std::move(attack));
    }
  }
  // What the attacks send is made before the server starts, so that making it costs no time.
  std::cout << "preparing the attacks\n";
  const std::atomic<bool> already_stopped{true};
  for (const Attack& attack : attacks) attack.run({0, "", already_stopped});

  const DataFolder data;
  Server server(options.program, data.path());
  KeptConnection connection(server.port());
  const Learner learner = Register(connection);

  std::atomic<bool> stop{false};
  const Target target{server.port(), learner.speech_key, stop};
  std::vector<std::thread> running;
  for (const Attack& attack : attacks) running.emplace_back(attack.run, std::cref(target));

  std::atomic<int> most_descriptors{0};
  std::atomic<bool> too_big{false};
  std::thread counting([&] {
    while (!stop) {
      most_descriptors = std::max(most_descriptors.load(), server.Descriptors());
      if (!too_big && server.StatusKib("VmRSS") > kMostKib) {
        too_big = true;
        server.Kill();
      }
      std::this_thread::sleep_for(100ms);
    }
  });
  std::this_thread::sleep_for(kSettling);
  const std::vector<double> seconds = Learn(connection, learner);
  const int descriptors_at_end = server.Descriptors();
  stop = true;
  for (std::thread& attack : running) attack.join();
  counting.join();

  const double p99 = Percentile(seconds, 0.99);
  const double peak_mib = too_big ? kMostKib / 1024 : server.StatusKib("VmHWM") / 1024;
  const auto failed =
      std::ranges::count(seconds, std::chrono::duration<double>(kLongestWait).count());
  std::cout << "\nUnder attack:\n";
  for (const Attack& attack : attacks) std::cout << "  " << attack.name << '\n';
  std::cout << '\n';
  Row("figure", "value", "target");
  Row("learner's answer time, median (s)", Fixed(Percentile(seconds, 0.5), 3));
  Row("learner's answer time, 99th percentile (s)", Fixed(p99, 3),
      "< " + Fixed(kTargetP99Seconds, 0) + (p99 < kTargetP99Seconds ? "  met" : "  MISSED"));
  Row("learner's requests not answered OK",
      std::to_string(failed) + " of " + std::to_string(kLearnerRequests));
  Row(too_big ? "server's memory when it was stopped (MiB)" : "server's peak memory, VmHWM (MiB)",
      Fixed(peak_mib, 1),
      "< " + Fixed(kTargetPeakMib, 0) + (peak_mib < kTargetPeakMib ? "  met" : "  MISSED"));
  Row("server's descriptors, most seen", std::to_string(most_descriptors.load()));
  Row("server's descriptors, at the end", std::to_string(descriptors_at_end));
  return p99 < kTargetP99Seconds && peak_mib < kTargetPeakMib;
}

// Each section starts a server of its own and prints its figures. Sections of loads on a server
// with many learners (a user load, each ranking) come after the attacks.
constexpr struct {
  const char* name;
  bool (*run)(const Options& options);
} kSections[] = {{"under attack", UnderAttack}};

int Run(const Options& options) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  signal(SIGPIPE, SIG_IGN);

  std::vector<std::string> missed;
  for (const auto& section : kSections) {
    if (!section.run(options)) missed.push_back(section.name);
  }
  for (const std::string& name : missed) std::cout << "targets missed " << name << '\n';
  return missed.empty() ? 0 : 1;
}

}  // namespace
}  // namespace velomar::bench

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    std::cout << "usage: velomar-server-bench [--without ATTACK]... [--server PROGRAM]\n"
                 "Starts PROGRAM (velomar-server beside this one) on a fresh data folder, attacks\n"
                 "it and prints how an ordinary learner fared meanwhile. The attacks: slow,\n"
                 "silent, gzip, heads and speech.\n";
    return 0;
  }
  velomar::bench::Options options{fs::canonical("/proc/self/exe").parent_path() / "velomar-server"};
  for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == "--server") options.program = arguments[i + 1];
    if (arguments[i] == "--without") options.left_out.push_back(arguments[i + 1]);
  }
  try {
    return velomar::bench::Run(options);
  } catch (const std::exception& error) {
    std::cerr << "velomar-server-bench: " << error.what() << '\n';
    return 2;
  }
}
