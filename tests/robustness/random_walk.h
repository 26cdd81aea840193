// A seeded walk of random finger actions over the whole app, checked after every action and
// written down in velomar-drive's commands, so that any failure can be replayed.
#pragma once

#include <random>
#include <set>

#include "tests/support/journey.h"

namespace velomar {

// The scenes that the app has, found among its views: a file named like "5_main".
std::set<QString> ScenesOfTheApp();

class RandomWalk : public Journey {
 protected:
  // One action, chosen at random: a tap on something tappable or anywhere, typing, a double tap,
  // a swipe, the back key, a jump of the wall clock, a short loss of the network, or a pause.
  void Step();
  // Runs one command line as velomar-drive would, and writes it down.
  void Do(const QString& line);
  // Starts the app again on the same device, as the learner does after it quit.
  void Relaunch();
  // Called after the app started again.
  virtual void Launched() {}

  // Empty when the app is well after the last action; else what is wrong. `stuck_seconds` is
  // how long a loading view may stand with no request in flight.
  QString Trouble(double stuck_seconds = 20);
  // Prints the seed, the action and the commands since the last launch, and fails the test.
  void Report(const QString& trouble);
  // How to run the walk again up to the action under way.
  virtual QString ReplayHint() const;

  // Uncovered elements that a tap would reach, with the paths that find them.
  std::vector<std::pair<QString, Element*>> TappableElements() const;
  bool IsLoading() const;

  void Seed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }
  int actions() const { return actions_; }
  const std::set<QString>& scenes_reached() const { return scenes_reached_; }
  // How often the lobby stopped with nothing to tap, so that the app had to start again.
  int lobby_dead_ends() const { return lobby_dead_ends_; }

  std::mt19937_64 random_;
  Phone phone_;
  // How often Relaunch started the app.
  int launches_ = 0;

 private:
  double Uniform(double from, double to);
  QPointF AnyPoint();
  void TapSomething();
  void TypeSomething();

  std::uint64_t seed_ = 0;
  int actions_ = 0;
  QStringList commands_since_launch_;
  std::set<QString> scenes_reached_;
  // How often each element of each scene was tapped, so that the walk prefers what is new.
  std::map<QString, int> taps_;
  double loading_since_ = -1;
  int actions_without_a_way_on_ = 0;
  int lobby_dead_ends_ = 0;
};

}  // namespace velomar
