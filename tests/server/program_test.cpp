// velomar-server as a real process.

#include <httplib.h>
#include <sys/prctl.h>
#include <sys/wait.h>

#include <fstream>

#include "server/course/video.h"
#include "server/speech/sound.h"
#include "tests/server/server_fixture.h"

namespace velomar::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using Arguments = std::vector<std::string>;

// Long enough for any reply on the slowest machine, such as speech under the sanitizers.
constexpr auto kGenerously = 300s;

// A server that dies with the test, also when the test itself is killed or crashes.
class Process {
 public:
  explicit Process(Arguments arguments) {
    arguments.insert(arguments.begin(), SERVER_PROGRAM);
    std::vector<char*> argv;
    // The pointers lead into the strings of arguments, which must not change from here until
    // execv. The list has to end with a null pointer.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2];
    // With O_CLOEXEC both ends close when a program is executed, while the copy that dup2 makes on
    // standard output does not carry the flag and stays open.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const pid_t test = getpid();
    id_ = fork();
    if (id_ == 0) {
      // The signal is sent only if the parent dies after this call. A parent that died between
      // fork and here shows in the changed parent id, which is why the test's id is taken before
      // the fork.
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != test) _exit(EXIT_FAILURE);
      dup2(ends[1], STDOUT_FILENO);
      execv(argv[0], argv.data());
      // Reached only when execv fails. _exit leaves without running the exit handlers that the
      // child copied from the test.
      _exit(EXIT_FAILURE);
    }
    // While the test held its own copy of the writing end, ReadLine would never see the end of the
    // output after the server has gone.
    close(ends[1]);
    output_ = ends[0];
    if (id_ < 0) throw std::runtime_error("the server did not start");
  }

  ~Process() {
    // End sets id_ to 0, so a process that was already waited for is not signalled again.
    if (id_ != 0) End(SIGKILL);
    close(output_);
  }

  std::string ReadLine() {
    std::string line;
    // Reading byte by byte takes nothing past the line break. It blocks until a line is there, and
    // returns what it has, possibly nothing, at the end of the output.
    for (char c = 0; read(output_, &c, 1) == 1 && c != '\n';) line += c;
    return line;
  }

  int Threads() const {
    std::ifstream status("/proc/" + std::to_string(id_) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("Threads:")) return std::stoi(line.substr(8));
    }
    return 0;
  }

  // Returns the exit status. Signal 0 only waits.
  int End(int signal = 0) {
    // Call this once for a process: afterwards id_ is 0, and to kill that means the whole process
    // group of the test.
    kill(id_, signal);
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    // A process ended by a signal has no exit status and gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t id_ = 0;
  int output_ = -1;
};

class Program : public testing::Test {
 protected:
  Arguments WithData(Arguments arguments) const {
    // Goes in front of any command, so that the server and the staff commands of a test share one
    // data folder.
    arguments.insert(arguments.begin(), {"--data", folder_.path() / "data"});
    return arguments;
  }

  void Start(const Arguments& options = {}) {
    // Replacing the optional destroys a server that still runs, killing and reaping it, before the
    // next one starts on the same data.
    server_.emplace(WithData(options));
    const std::string line = server_->ReadLine();
    ASSERT_THAT(line, testing::MatchesRegex("listening on http://127\\.0\\.0\\.1:[0-9]+"));
    origin_ = line.substr(line.find("http"));
    client_.emplace(origin_);
    client_->set_keep_alive(true);
    // Paths go out as written, which the tests with percent signs in them rely on.
    client_->set_url_encode(false);
    client_->set_read_timeout(kGenerously);
    client_->set_write_timeout(kGenerously);
  }

  // A reply that did not come fails the test, and reads as an empty one with status 0.
  static httplib::Response Answer(const httplib::Result& result) {
    if (result) return *result;
    ADD_FAILURE() << "no reply: " << httplib::to_string(result.error());
    return {};
  }

  httplib::Response Get(const std::string& path) { return Answer(client_->Get(path)); }

  int Staff(const Arguments& command) { return Process(WithData(command)).End(); }

  Json Post(const std::string& path, Json fields = Json::object()) {
    // Fields of the envelope win over fields of the same name in the request.
    fields.update(envelope_);
    const httplib::Response reply =
        Answer(client_->Post(path + "?t=20270302120000", fields.dump(), "application/json"));
    // A body that is not JSON gives a discarded value instead of an exception.
    return Json::parse(reply.body, nullptr, false);
  }

  int StatusOf(const std::string& path) { return Get(path).status; }

  void Register() {
    envelope_["user_seq"] = envelope_["access_user_seq"] =
        Post("/en/user/register/device_store", {{"user_name", "Mina"}})["data"]["user_seq"];
    LoadUser();
  }

  Json LoadUser() {
    Json reply = Post("/en/user/auth/info");
    // Kept for the requests that follow, so each call moves them on to the latest token.
    envelope_["access_token"] = reply["access_token"];
    return reply["data"][0];
  }

  // Declared before the server, so it is destroyed after it, and the folder is not removed under a
  // running process.
  TemporaryFolder folder_;
  std::optional<Process> server_;
  std::optional<httplib::Client> client_;
  std::string origin_;
  Json envelope_ = {{"user_key", "0b9f6c1e-57aa-4d0c-9a41-000000000001"}};
};

TEST_F(Program, OptionsSetTheGatesAndTheAddressPicksTheLanguage) {
  Start({"--app-version", "1.2.0", "--force-update", "--maintenance", "Back soon"});
  const Json status = Post("/jp/app/get/info")["data"][0];
  EXPECT_EQ(status["version"], "1.2.0");
  EXPECT_EQ(status["force_update_yn"], "Y");
  EXPECT_EQ(status["maintenance_yn"], "Y");
  EXPECT_EQ(status["maintenance_message"], "Back soon");
  EXPECT_THAT(status["ticker_message"].get<std::string>(), HasSubstr("ようこそ"));
  EXPECT_EQ(status["banner_url_aos"], origin_ + "/jp/home");
  EXPECT_THAT(Get("/vn/home").body, HasSubstr("tiếng Hàn"));
}

TEST_F(Program, ServesTheCourseMediaTheLanguageFilesAndTheVideos) {
  Start();
  const Course course = Course::Load();
  EXPECT_EQ(StatusOf("/content/" + course.media().voices.begin()->first), 200);
  EXPECT_THAT(Get("/content/language/ENGXmlFile.xml").body, HasSubstr("E001"));

  const Page& video = **std::ranges::find(course.pages(), PageKind::Video, &Page::kind);
  EXPECT_EQ(StatusOf("/embed/" + VideoLink(video, Language::English).substr(17) + "?fs=0"), 200);
  EXPECT_EQ(StatusOf("/embed/unknown"), 404);
}

TEST_F(Program, RecognisesSpeechForTheHolderOfAKey) {
  Start();
  Register();
  const std::string key = LoadUser()["WitAiKey"];
  const Phrase phrase = Course::Load().SpokenPhrases().back();
  // A recording of the course itself, so the text expected back is the phrase it belongs to.
  const std::string voice = Get("/content/" + phrase.voice).body;
  const auto say = [&](const std::string& bearer, const std::string& wav) {
    return Answer(client_->Post("/speech?v=20200513", {{"Authorization", "Bearer " + bearer}}, wav,
                                "audio/wav"));
  };

  EXPECT_EQ(Json::parse(say(key, voice).body, nullptr, false)["text"], phrase.hangul);
  EXPECT_EQ(say(key, "no sound").status, 400);
  // Told apart by their headers alone, before any of the sound is decoded.
  constexpr size_t kFormatTag = 20;
  std::string mu_law = EncodeWav({16'000, std::vector<int16_t>(16'000, 1000)});
  // Only the header changes: it now declares a format other than PCM, while the samples stay as
  // they were.
  mu_law[kFormatTag] = 7;
  // 21 × 8,000 samples at 8,000 a second last 21 seconds, one over the limit.
  const std::string overlong = EncodeWav({8'000, std::vector<int16_t>(21 * 8'000, 1000)});
  for (const auto& [wav, why] : {std::pair(mu_law, "not PCM"), {overlong, "longer than 20"}}) {
    const auto reply = say(key, wav);
    EXPECT_EQ(reply.status, 400) << why;
    const Json body = Json::parse(reply.body, nullptr, false);
    EXPECT_EQ(body["result"], "ERROR") << why;
    // A message that is not a string reads as empty, which fails the check with its reason.
    EXPECT_THAT(body["message"].is_string() ? body["message"].get<std::string>() : "",
                HasSubstr(why));
  }
  // The access token of the same learner is no key for speech.
  EXPECT_EQ(say(envelope_["access_token"], voice).status, 401);
  EXPECT_EQ(say("", voice).status, 401);
}

TEST_F(Program, ServesNoFileOutsideTheContentFolder) {
  const std::filesystem::path content = folder_.path() / "content";
  // The name begins with that of the content folder, so comparing paths as plain text would take
  // it for something inside.
  const std::filesystem::path secret = folder_.path() / "content-secret";
  std::filesystem::create_directory(content);
  std::ofstream(content / "a b.txt") << "inside";
  std::ofstream(secret) << "outside";
  std::filesystem::create_symlink(secret, content / "link");
  Start({"--content", content});

  // Shows that the folder is being served, without which the 404s below would prove nothing.
  EXPECT_EQ(Get("/content/a%20b.txt").body, "inside");
  // These try the parent folder plain and encoded, an absolute path, which would replace the
  // folder when joined to it, a link that leads out, the folder itself, and a zero byte that would
  // cut the name down to an existing file.
  for (const std::string& name : Arguments{"../content-secret", "%2e%2e%2fcontent-secret", secret,
                                           "link", ".", "a%20b.txt%00.png", "missing.png"}) {
    EXPECT_EQ(StatusOf("/content/" + name), 404) << name;
  }
}

TEST_F(Program, WhatWasAcknowledgedSurvivesAKill) {
  Start();
  Register();
  EXPECT_EQ(Post("/en/item/recieve/login")["result"], "OK");
  // SIGKILL leaves the server no chance to write anything more, so the gift must have been stored
  // before its reply went out.
  server_->End(SIGKILL);

  Start();
  EXPECT_EQ(Post("/vn/item/recieve/login")["result"], "-1");
  // With the clock moved on, the same learner can collect again, so the refusal above came from
  // the stored claim.
  Start({"--clock-offset", "1500"});
  EXPECT_EQ(Post("/en/item/recieve/login")["result"], "OK");
}

TEST_F(Program, IdleConnectionsHoldUpNeitherOthersNorTheStop) {
  Start();
  std::list<httplib::Client> clients;
  for (int i = 0; i < 40; ++i) {
    clients.emplace_back(origin_).set_keep_alive(true);
    ASSERT_TRUE(clients.back().Get("/en/home"));
  }
  std::vector<std::unique_ptr<RawConnection>> silent;
  // These never send a request, while the 40 clients above have each had a reply. Fewer than 32
  // threads must do for all of them, and SIGTERM must end the server while they are open.
  for (int i = 0; i < 1000; ++i) silent.push_back(std::make_unique<RawConnection>(PortOf(origin_)));

  EXPECT_EQ(Post("/en/app/get/info")["result"], "OK");
  EXPECT_LT(server_->Threads(), 32);
  EXPECT_EQ(server_->End(SIGTERM), 0);
}

TEST_F(Program, RefusesATakenPortAndBadArguments) {
  // No server has run on this data folder yet, and the command fails.
  EXPECT_EQ(Staff({"learners"}), 1);
  Start();
  // The last colon is the one before the port, as the first follows "http".
  EXPECT_EQ(Staff({"--port", origin_.substr(origin_.rfind(':') + 1)}), 1);
  // The last two are well formed but name a learner and a question that do not exist. Staff waits
  // for the exit, so a server started by mistake would hang the test.
  for (const Arguments& wrong : std::vector<Arguments>{{"--port"},
                                                       {"--port", "x"},
                                                       {"--unknown"},
                                                       {"grant-coins", "1"},
                                                       {"grant-coins", "1", "-5"},
                                                       {"grant-coins", "77", "5"},
                                                       {"answer", "77", "Yes"}}) {
    EXPECT_GT(Staff(wrong), 0) << wrong.front();
  }
}

TEST_F(Program, StaffCommandsReachARunningServer) {
  Start();
  Register();
  // A question costs coins, so these come first.
  EXPECT_EQ(Staff({"grant-coins", "newest", "10"}), 0);
  Post("/en/question/update/info",
       {{"user_question_seq", "0"}, {"question_detail", "Why\n?"}, {"question_open_yn", "N"}});

  // The line break is printed as a backslash and an n, which keeps a question on one line. The
  // first field, up to the tab, is the id that answer takes.
  const std::string waiting = Process(WithData({"questions"})).ReadLine();
  EXPECT_THAT(waiting, testing::EndsWith("\tMina\tWhy\\n?"));
  EXPECT_EQ(Staff({"answer", waiting.substr(0, waiting.find('\t')), "Because."}), 0);
  // No question waits any more, so the output ends at once and the line is empty.
  EXPECT_EQ(Process(WithData({"questions"})).ReadLine(), "");
  EXPECT_EQ(LoadUser()["IsNewQuestionAnswer"], 1);

  EXPECT_EQ(Staff({"finish-steps", "newest", "4", "2"}), 0);
  EXPECT_EQ(Post("/en/stage/get/list", {{"level_seq", 1}})["data"][0]["step_complete_count"], 2);
  EXPECT_EQ(Staff({"clear-stages", "newest", "2"}), 0);
  EXPECT_EQ(LoadUser()["CompleteStageCount"], 2);
}

}  // namespace
}  // namespace velomar::server
