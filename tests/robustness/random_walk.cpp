/*
 * Turns random draws into text commands for the app and keeps those commands, so that a failed
 * walk can be run again. Each action goes through one funnel that remembers the line, appends it
 * to a file named after the seed and then executes it. Seed has to run first, since it sets the
 * generator, empties the file and installs the crash handlers. After that a caller alternates
 * between Step, which acts, and Trouble, which judges the result and carries its own counters from
 * call to call.
 */
#include "tests/robustness/random_walk.h"

#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <csignal>

#include "platform/device/clock.h"
#include "platform/device/screen.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls.h"
#include "tools/drive/commands.h"

// Weak, so that a build without a sanitizer still links; the address is then null, which
// ListenForCrashes tests before calling it.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace velomar {
namespace {

constexpr double kSettleSeconds = 0.5;
// Trouble compares with a plain "greater than", so 15 checks in a row with nothing to tap pass and
// the sixteenth acts.
constexpr int kMostActionsWithoutAWayOn = 15;
constexpr int kCommandsShown = 30;
// What a learner might type: nothing, too much, other scripts, markup, emoji and line breaks.
const QString kTexts[] = {"",
                          "a",
                          "안녕하세요",
                          "こんにちは、ベトナム語も Xin chào",
                          "<b>bold</b> & <i>",
                          "🙂🙂🙂",
                          "one\\ntwo",
                          QString("long ").repeated(60)};
// Chosen to cross the app's freshness limits and its idle restart.
constexpr int kClockJumpsInMinutes[] = {1, 11, 61, 121, 1441};

// What a crash prints: the sanitizers and the signals leave no room for more than a fixed text.
char crash_note[512] = "";

// Calls write directly because stdio may not be used in a signal handler. Before the first Step
// the note is empty and nothing is printed.
void PrintCrashNote() {
  [[maybe_unused]] const auto written = write(STDERR_FILENO, crash_note, strlen(crash_note));
}

// The default action is restored before the signal is raised again, so that the process still dies
// of the same signal instead of coming back here.
void OnFatalSignal(int signal) {
  PrintCrashNote();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void ListenForCrashes() {
  // The initializer of a static runs once per process, so seeding several walks installs the
  // handlers a single time.
  static const bool listening = [] {
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(PrintCrashNote);
    for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) std::signal(signal, OnFatalSignal);
    return true;
  }();
  (void)listening;
}

QString CommandFile(std::uint64_t seed) {
  return QDir::temp().filePath(QString("velomar-walk-%1.txt").arg(seed));
}

// Opens and closes the file for each line, so that a line has left the process before its command
// runs and outlives a crash. `fresh` empties what an earlier walk of the same seed left behind.
void AppendCommand(std::uint64_t seed, const QString& line, bool fresh = false) {
  QFile file(CommandFile(seed));
  if (file.open(fresh ? QIODevice::WriteOnly : QIODevice::Append)) file.write(line.toUtf8() + '\n');
}

// An element's name and those above it, for a message.
QString Lineage(const Element* element) {
  QStringList names;
  // Climbs from the element to the root and prepends, so the outermost name comes first: "ok" in
  // an unnamed box in "root" gives "root/?/ok".
  for (; element != nullptr; element = element->Parent())
    names.prepend(element->Name().isEmpty() ? "?" : element->Name());
  return names.isEmpty() ? "nothing" : names.join('/');
}

QString Decimal(double number) { return QString::number(number, 'f', 1); }

}  // namespace

std::set<QString> ScenesOfTheApp() {
  static const QRegularExpression scene_name(R"(^\d+_[a-z]+$)");
  std::set<QString> scenes;
  QDirIterator walk(":/qml", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    // Lowercased before the match, so a file 5_Main.qml counts as "5_main", while a name with a
    // second underscore is left out.
    const QString name = walk.nextFileInfo().baseName().toLower();
    if (scene_name.match(name).hasMatch()) scenes.insert(name);
  }
  return scenes;
}

// The same seed gives the same draws. The tap counts and the scenes reached are not cleared, so a
// second call on one object would weigh its taps differently from a new walk.
void RandomWalk::Seed(std::uint64_t seed) {
  seed_ = seed;
  random_.seed(seed);
  actions_ = 0;
  ListenForCrashes();
  AppendCommand(seed, "# A new device on a new server, seed " + QString::number(seed), true);
}

double RandomWalk::Uniform(double from, double to) {
  return std::uniform_real_distribution<double>(from, to)(random_);
}

QPointF RandomWalk::AnyPoint() {
  const QRectF screen = Probe::VisibleRect(Probe::Root());
  // Whole numbers keep the commands short and exact. The braces fix the order of the draws, x
  // before y, which a replay depends on.
  return {std::floor(Uniform(screen.left(), screen.right())),
          std::floor(Uniform(screen.top(), screen.bottom()))};
}

// Recorded before it is executed, so that after a crash the last line of the file is the command
// that caused it.
void RandomWalk::Do(const QString& line) {
  commands_since_launch_ << line;
  AppendCommand(seed_, line);
  Execute(app(), line);
}

// The list in memory begins anew while the file keeps the whole walk. The loading time and the
// count of fruitless checks are cleared, as they belong to the run that ended. Launched comes
// last, when the app is up and launches_ is raised.
void RandomWalk::Relaunch() {
  commands_since_launch_ = {"# The app starts again on the same device"};
  AppendCommand(seed_, commands_since_launch_.front());
  loading_since_ = -1;
  actions_without_a_way_on_ = 0;
  Launch(phone_);
  ++launches_;
  Launched();
}

std::vector<std::pair<QString, Element*>> RandomWalk::TappableElements() const {
  auto elements = app().NamedElements();
  std::erase_if(elements, [](const auto& named) {
    return !Probe::IsTappable(*named.second) || Driver::IsCovered(*named.second);
  });
  return elements;
}

bool RandomWalk::IsLoading() const {
  const Element* view = app().Find("LoadingView");
  return view != nullptr && view->IsOpen();
}

void RandomWalk::TapSomething() {
  const auto elements = TappableElements();
  if (elements.empty()) {
    const QPointF point = AnyPoint();
    return Do(QString("touch %1 %2").arg(point.x()).arg(point.y()));
  }
  // What was tapped less often is the likelier choice, so the walk goes on to new screens.
  std::vector<double> weights;
  for (const auto& [path, element] : elements) {
    // Keyed by scene and path, so that equal paths in two scenes are counted apart. An element
    // never tapped weighs 1, one tapped once 1/4 and one tapped three times 1/16.
    const int taps = taps_[Scene::ActiveName() + ' ' + path];
    weights.push_back(1.0 / ((1 + taps) * (1 + taps)));
  }
  const auto& [path, element] =
      elements[std::discrete_distribution<size_t>(weights.begin(), weights.end())(random_)];
  // Counted before the tap, which may change the active scene and with it the key.
  ++taps_[Scene::ActiveName() + ' ' + path];
  Do("tap " + path);
}

void RandomWalk::TypeSomething() {
  std::vector<QString> fields;
  for (const auto& [path, element] : TappableElements()) {
    if (!element->GetAllBelow<InputField>().empty()) fields.push_back(path);
  }
  if (fields.empty()) return TapSomething();
  // The cast drops the fraction: with three fields a draw of 2.7 picks index 2.
  Do("type " + fields[size_t(Uniform(0, double(fields.size())))] + " " +
     kTexts[size_t(Uniform(0, std::size(kTexts)))]);
}

void RandomWalk::Step() {
  ++actions_;
  // Written before the action, because the crash handler can only print what is already there.
  snprintf(crash_note, sizeof crash_note,
           "\nThe random walk of seed %llu crashed in action %d; its commands are in %s\n",
           static_cast<unsigned long long>(seed_), actions_, qPrintable(CommandFile(seed_)));

  // One draw is held against rising bounds, so each branch's share is the gap to the bound before
  // it: 0.70 falls between 0.68 and 0.73, the 5% for a double tap.
  const double pick = Uniform(0, 1);
  if (pick < 0.60) {
    TapSomething();
  } else if (pick < 0.64) {
    TypeSomething();
  } else if (pick < 0.68) {
    const QPointF point = AnyPoint();
    Do(QString("touch %1 %2").arg(point.x()).arg(point.y()));
  } else if (pick < 0.73) {
    const auto elements = TappableElements();
    const QPointF point =
        elements.empty()
            ? AnyPoint()
            : Probe::VisibleRect(*elements[size_t(Uniform(0, double(elements.size())))].second)
                  .center()
                  .toPoint();
    // Built once, so that the second touch lands on the same spot even if the first changed the
    // screen.
    const QString touch = QString("touch %1 %2").arg(point.x()).arg(point.y());
    Do(touch);
    Do(touch);
  } else if (pick < 0.83) {
    const QPointF from = AnyPoint();
    const double angle = Uniform(0, 2 * M_PI);
    const double length = Uniform(100, 800);
    // The end may lie off the screen: from x = 700, a swipe of 800 at angle 0 ends at x = 1500.
    Do(QString("swipe %1 %2 %3 %4")
           .arg(from.x())
           .arg(from.y())
           .arg(std::round(from.x() + length * std::cos(angle)))
           .arg(std::round(from.y() + length * std::sin(angle))));
  } else if (pick < 0.91) {
    Do("back");
  } else if (pick < 0.94) {
    Do(QString("clock %1")
           .arg(kClockJumpsInMinutes[size_t(Uniform(0, std::size(kClockJumpsInMinutes)))]));
  } else if (pick < 0.96) {
    // Off and on again within one action, so that the next action starts with the network back.
    Do("network off");
    TapSomething();
    Do("wait 1");
    Do("network on");
  } else {
    Do("wait " + Decimal(Uniform(1, 8)));
  }
  Do("wait " + Decimal(kSettleSeconds));

  // Must precede the reading of the scene's name, since an action such as the back key may have
  // ended the app.
  if (app().has_quit()) Relaunch();
  scenes_reached_.insert(Scene::ActiveName());
}

// Meant to be called once after each Step, because it takes the pending warnings and advances the
// counters below.
QString RandomWalk::Trouble(double stuck_seconds) {
  QStringList warnings = TakeWarnings();
  warnings.removeDuplicates();
  if (!warnings.isEmpty()) return "A warning: " + warnings.join("\n  ");
  if (Scene::ActiveName().isEmpty()) return "No scene is active";

  // Time runs only while the view is open and no request is busy; -1 means that it is not running.
  // First seen at 100 s, the view is reported by a check after 120 s with the default limit.
  if (!IsLoading() || http().IsBusy()) {
    loading_since_ = -1;
  } else if (loading_since_ < 0) {
    loading_since_ = Time::SinceStart();
  } else if (Time::SinceStart() - loading_since_ > stuck_seconds) {
    return QString("The loading view has stood for %1 s with nothing in flight")
        .arg(Decimal(Time::SinceStart() - loading_since_));
  }

  actions_without_a_way_on_ = TappableElements().empty() ? actions_without_a_way_on_ + 1 : 0;
  // The lobby stops for good when the app's status cannot be had; the learner starts again.
  if (actions_without_a_way_on_ > kMostActionsWithoutAWayOn && Scene::ActiveName() == "1_lobby") {
    // Counted but not reported: the empty result lets the walk go on in the app just started.
    ++lobby_dead_ends_;
    Relaunch();
    return {};
  }
  if (actions_without_a_way_on_ > kMostActionsWithoutAWayOn)
    return QString("Nothing could be tapped for %1 actions; a tap in the middle reaches %2")
        .arg(actions_without_a_way_on_)
        .arg(Lineage(Probe::ElementAt(Probe::VisibleRect(Probe::Root()).center())));
  return {};
}

QString RandomWalk::ReplayHint() const {
  // The action count serves as the new limit, so a failure in action 57 replays 57 actions and
  // ends with the same one.
  return QString("VELOMAR_MONKEY_SEED=%1 VELOMAR_MONKEY_ACTIONS=%2").arg(seed_).arg(actions_);
}

// Has to come before Relaunch, which replaces the list of commands printed here.
void RandomWalk::Report(const QString& trouble) {
  std::cerr << "\nThe random walk of seed " << seed_ << " went wrong in action " << actions_
            << ", in the scene \"" << Scene::ActiveName().toStdString() << "\":\n  "
            << trouble.toStdString() << "\nIt replays with " << ReplayHint().toStdString()
            << ", and velomar-drive replays the commands in " << CommandFile(seed_).toStdString()
            << ". The last ones since the app started:\n";
  // With 45 commands the list starts at index 15; with 12 the difference is -18 and is raised to
  // 0.
  for (const QString& line : commands_since_launch_.mid(
           std::max<qsizetype>(0, commands_since_launch_.size() - kCommandsShown))) {
    std::cerr << "  " << line.toStdString() << '\n';
  }
  const QString picture =
      QDir::temp().filePath(QString("velomar-walk-%1-%2.png").arg(seed_).arg(actions_));
  if (Screen::Capture(picture)) std::cerr << "The screen then: " << picture.toStdString() << '\n';
  // Marks the test as failed without leaving it, so the caller can relaunch and walk on.
  ADD_FAILURE() << trouble.toStdString();
}

}  // namespace velomar
