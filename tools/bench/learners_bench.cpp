// velomar-learners-bench: how long a user load and each ranking take on a server with many
// learners, and prints the figures.
//
// It fills a new data folder with learners whose progress, streaks, speaking and study points vary
// as a real crowd's would (most have done little, a few a great deal), then sends the app's
// requests straight to the app server, without HTTP, each to a learner picked at random. Each
// figure is the median and the 99th percentile of the calls, in milliseconds.
//
//   velomar-learners-bench [--learners N] [--calls N]
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "server/api/app_server.h"
#include "server/api/study_path.h"
#include "server/store/accounts.h"

namespace velomar::server {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr int kDefaultLearners = 100'000;
constexpr int kDefaultCalls = 300;
constexpr int kLearnersATransaction = 5'000;
constexpr int kLongestStreak = 90;
constexpr int kMostSpokenPages = 400;
constexpr int kMostPointsADay = 60;

struct Options {
  int learners = kDefaultLearners;
  int calls = kDefaultCalls;
};

Options Parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    // atoi gives 0 for text that holds no number, so the checks for a positive value refuse such
    // words along with 0 and negatives.
    const int value = std::atoi(argv[i + 1]);
    if (name == "--learners" && value > 0) {
      options.learners = value;
    } else if (name == "--calls" && value > 0) {
      options.calls = value;
    } else {
      throw std::runtime_error("usage: velomar-learners-bench [--learners N] [--calls N]");
    }
  }
  return options;
}

class Folder {
 public:
  Folder() {
    std::string name = std::filesystem::temp_directory_path() / "velomar-learners-XXXXXX";
    if (!mkdtemp(name.data())) throw std::runtime_error("no temporary folder");
    path_ = name;
  }
  ~Folder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Derived from the id alone, so that a user load can rebuild the key that Add registered.
std::string DeviceKey(Id learner) { return "bench-device-" + std::to_string(learner); }

// Most learners have done little and a few a great deal: 0 to `most`, with small figures the
// likeliest.
int Skewed(std::mt19937& random, int most) {
  // Squaring the share pulls it towards 0, and the power stretches the top end. With `most` 90, a
  // share of 0.5 gives 91^0.25 = 3.09, so 2; a share of 0.9 gives 91^0.81 = 38.6, so 37. A share
  // of 0 gives 1 - 1 = 0.
  const double share = std::uniform_real_distribution<double>(0, 1)(random);
  return static_cast<int>(std::pow(most + 1.0, share * share)) - 1;
}

// Fills the database and remembers the ids for Anyone to pick from. It keeps references to the
// course and the generator, so both must outlive it.
class Crowd {
 public:
  Crowd(const Course& course, std::mt19937& random) : course_(course), random_(random) {
    for (const Page* page : course.pages()) {
      if (IsSpoken(page->kind)) spoken_pages_.push_back(page->id);
    }
  }

  // Writes within the caller's transaction and leaves the commit to it. The draws come from one
  // shared generator, so changing their order or number changes the learners that follow.
  void Add(Transaction& tx, int number) {
    const Id learner = accounts::Create(tx, "crowd" + std::to_string(number));
    accounts::AddDevice(tx, learner, DeviceKey(learner));
    ids_.push_back(learner);

    const int stages = Skewed(random_, static_cast<int>(course_.stages().size()));
    for (int i = 0; i < stages; ++i) progress::ClearStage(tx, learner, course_.stages()[i]->id);

    // The order is shuffled anew for each learner, so the first `spoken` entries are a random set
    // that takes no entry twice.
    std::ranges::shuffle(spoken_pages_, random_);
    const int spoken = Skewed(random_, std::min<int>(kMostSpokenPages, spoken_pages_.size()));
    for (int i = 0; i < spoken; ++i) {
      const Outcome outcome = random_() % 4 == 0 ? Outcome::Failed : Outcome::Passed;
      progress::SaveResult(tx, learner, {spoken_pages_[i], true, outcome, "", tx.now()});
    }

    // A streak that ends today, yesterday or some days ago, with a few points a day.
    const int streak = Skewed(random_, kLongestStreak);
    const int ended = static_cast<int>(random_() % 4);
    // Oldest day first, `streak` days in all: a streak of 3 with `ended` 1 records 3, 2 and 1 days
    // ago. A streak of 0 starts below `ended` and records nothing.
    for (int days_ago = streak + ended - 1; days_ago >= ended; --days_ago) {
      // Multiples of 3 from 0 to 60, as the remainder runs from 0 to 20.
      const int points = 3 * static_cast<int>(random_() % (kMostPointsADay / 3 + 1));
      progress::RecordStudy(tx, learner, tx.today() - std::chrono::days{days_ago}, points);
    }
  }

  // Needs at least one learner added, since a remainder by 0 is undefined; Parse accepts no count
  // below 1.
  Id Anyone() { return ids_[random_() % ids_.size()]; }

 private:
  const Course& course_;
  std::mt19937& random_;
  std::vector<Id> spoken_pages_;
  std::vector<Id> ids_;
};

struct Call {
  std::string name;
  std::string path;
  Json fields;
};

struct Figures {
  double median;
  double p99;
};

// Sorts its own copy and needs at least one time. With 300 times the median is at index 150 and
// the 99th percentile at index 297, with two entries above it; with a single time both figures are
// that one.
Figures Of(std::vector<double> times) {
  std::ranges::sort(times);
  const auto at = [&](double share) {
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
  };
  return {at(0.5), at(0.99)};
}

double Milliseconds(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

void Run(const Options& options) {
  const Course course = Course::Load();
  const Catalog catalog = Catalog::Load(Course::DefaultFolder().parent_path() / "catalog", course);
  // Declared before the database, so that it is destroyed after it and the files are removed only
  // once the database object is gone.
  Folder folder;
  Database database(folder.path(), SystemClock());
  const AppServer server(database, course, catalog, {});

  // A fixed seed repeats the same draws from run to run.
  std::mt19937 random(1);
  Crowd crowd(course, random);
  const auto filling = Clock::now();
  // `added` counts across both loops: 12,000 learners make transactions of 5,000, 5,000 and 2,000.
  for (int added = 0; added < options.learners;) {
    Transaction tx(database);
    for (int i = 0; i < kLearnersATransaction && added < options.learners; ++i) {
      crowd.Add(tx, ++added);
    }
    tx.Commit();
  }
  std::uintmax_t stored = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    stored += file.file_size();
  }
  std::cout << "velomar-learners-bench: " << options.learners << " learners in "
            << stored / 1'000'000 << " MB, filled in " << std::fixed << std::setprecision(1)
            << Milliseconds(Clock::now() - filling) / 1000 << " s; " << options.calls
            << " calls each\n\n";

  // Times one user load and returns its token, which the round's other calls send. Parsing the
  // reply falls outside the measured time, while turning the fields into text falls within it.
  const auto load = [&](Id learner) {
    const Json fields = {{"user_seq", std::to_string(learner)}, {"user_key", DeviceKey(learner)}};
    const auto start = Clock::now();
    const Response response = server.Handle(Language::English, "/user/auth/info", fields.dump());
    const double time = Milliseconds(Clock::now() - start);
    const Json reply = Json::parse(response.body);
    if (reply.at("data").empty()) throw std::runtime_error("a learner of the crowd was not found");
    return std::pair(time, reply.at("access_token").get<std::string>());
  };

  const std::vector<Call> calls = {
      {"stages ranking", "/rangking/get/stage", {{"rangking_data", "0"}}},
      {"streak ranking", "/rangking/get/continue", {{"rangking_data", "0"}}},
      {"speaking ranking", "/rangking/get/speak", {{"rangking_data", "0"}}},
      {"VIP list", "/rangking/get/vip", {{"rangking_data", "0"}}},
      {"points of the day", "/studypoint/get/ranking", {{"ranking_period", "day"}}},
      {"points of the week", "/studypoint/get/ranking", {{"ranking_period", "week"}}},
      {"points of the month", "/studypoint/get/ranking", {{"ranking_period", "month"}}},
      {"profile card", "/user/get/profile", {}},
  };
  std::vector<double> loads;
  std::vector<std::vector<double>> times(calls.size());
  // Each round loads one learner for a token, then makes each call once, so the calls are compared
  // over the same learners and the same stretch of the run.
  for (int round = 0; round < options.calls; ++round) {
    const Id learner = crowd.Anyone();
    auto [time, token] = load(learner);
    loads.push_back(time);
    for (std::size_t i = 0; i < calls.size(); ++i) {
      Json fields = calls[i].fields;
      fields.update({{"user_seq", std::to_string(learner)},
                     {"access_user_seq", std::to_string(learner)},
                     {"access_token", token}});
      // The profile asked for is that of a fresh random pick, while `access_user_seq` still names
      // the learner who asks.
      if (calls[i].path == "/user/get/profile") fields["user_seq"] = crowd.Anyone();
      const auto start = Clock::now();
      const Response response = server.Handle(Language::English, calls[i].path, fields.dump());
      times[i].push_back(Milliseconds(Clock::now() - start));
      // A refusal ends the run before the table is printed, so no printed figure rests on refused
      // calls.
      if (response.status != Status::Ok) throw std::runtime_error(calls[i].path + " was refused");
    }
  }

  const auto row = [](const std::string& name, const Figures& figures) {
    std::cout << std::left << std::setw(22) << name << std::right << std::setw(10) << figures.median
              << std::setw(10) << figures.p99 << "\n";
  };
  std::cout << std::setprecision(2) << std::left << std::setw(22) << "call" << std::right
            << std::setw(10) << "median" << std::setw(10) << "p99"
            << "   (ms)\n";
  row("user load", Of(loads));
  for (std::size_t i = 0; i < calls.size(); ++i) row(calls[i].name, Of(times[i]));
}

}  // namespace
}  // namespace velomar::server

int main(int argc, char** argv) {
  // Catching here unwinds Run, so its temporary folder is removed after a failure too.
  try {
    velomar::server::Run(velomar::server::Parse(argc, argv));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "velomar-learners-bench: " << error.what() << "\n";
    return EXIT_FAILURE;
  }
}
