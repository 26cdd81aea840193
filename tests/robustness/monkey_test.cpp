// Random fingers on the whole app: it must never crash, warn, lose its scene or leave the learner
// stuck. VELOMAR_MONKEY_SEED and VELOMAR_MONKEY_ACTIONS choose another walk or a longer one.
#include <QElapsedTimer>

#include "tests/robustness/random_walk.h"

namespace velomar {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

constexpr std::uint64_t kSeed = 1;
// Bounded by actions, never by time, so that a busy machine makes the walk longer, not shorter. A
// sanitized action takes about ten times as long, so that walk is shorter and need not go
// everywhere.
constexpr int kActions = kSanitized ? 300 : 2000;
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
  // The seed also picks the edition and the screen.
  phone_ = EveryEdition()[seed % EveryEdition().size()];
  Seed(seed);
  Launch(phone_);

  QElapsedTimer clock;
  clock.start();
  int reports = 0;
  while (actions() < most_actions && reports < kMostReports) {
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
  if (!kSanitized && actions() >= kActions) {
    EXPECT_THAT(missed, testing::IsEmpty());
  } else {
    EXPECT_TRUE(scenes_reached().contains("5_main"));
  }
}

}  // namespace
}  // namespace velomar
