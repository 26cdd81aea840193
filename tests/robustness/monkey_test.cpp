// Random fingers on the whole app: it must never crash, warn, lose its scene or leave the learner
// stuck. VELOMAR_MONKEY_SEED, VELOMAR_MONKEY_ACTIONS and VELOMAR_MONKEY_SECONDS make it longer.
#include <QElapsedTimer>

#include "tests/robustness/random_walk.h"

namespace velomar {
namespace {

constexpr std::uint64_t kSeed = 1;
constexpr int kActions = 2000;
constexpr int kSeconds = 90;
// After this many, a long walk stops reporting.
constexpr int kMostReports = 5;

std::uint64_t Setting(const char* name, std::uint64_t fallback) {
  bool is_number = false;
  const std::uint64_t value = qEnvironmentVariable(name).toULongLong(&is_number);
  return is_number ? value : fallback;
}

QString Joined(const std::set<QString>& names) {
  return QStringList(names.begin(), names.end()).join(' ');
}

using Monkey = RandomWalk;

TEST_F(Monkey, NeverCrashesWarnsOrSticks) {
  const std::uint64_t seed = Setting("VELOMAR_MONKEY_SEED", kSeed);
  const auto most_actions = int(Setting("VELOMAR_MONKEY_ACTIONS", kActions));
  const auto most_seconds = qint64(Setting("VELOMAR_MONKEY_SECONDS", kSeconds));
  // The seed also picks the edition and the screen.
  phone_ = EveryEdition()[seed % EveryEdition().size()];
  Seed(seed);
  Launch(phone_);

  QElapsedTimer clock;
  clock.start();
  int reports = 0;
  while (actions() < most_actions && clock.elapsed() < most_seconds * 1000 &&
         reports < kMostReports) {
    Step();
    if (const QString trouble = Trouble(); !trouble.isEmpty()) {
      Report(trouble);
      ++reports;
      Relaunch();
    }
  }

  std::set<QString> missed;
  std::ranges::set_difference(ScenesOfTheApp(), scenes_reached(),
                              std::inserter(missed, missed.end()));
  std::cout << "Seed " << seed << " (" << phone_.edition.toStdString() << "): " << actions()
            << " actions in " << clock.elapsed() / 1000 << " s reached "
            << Joined(scenes_reached()).toStdString() << "; missed "
            << (missed.empty() ? "none" : Joined(missed).toStdString()) << " of the app's "
            << ScenesOfTheApp().size() << " scenes; the lobby stopped with nothing to tap "
            << lobby_dead_ends() << " times\n";
  // A walk cut short by the clock, as under the sanitizers, need not have gone everywhere.
  if (actions() >= kActions) {
    EXPECT_THAT(missed, testing::IsEmpty());
  } else {
    EXPECT_TRUE(scenes_reached().contains("5_main"));
  }
}

}  // namespace
}  // namespace velomar
