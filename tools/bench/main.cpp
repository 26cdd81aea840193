// velomar-bench: measures the app's speed and memory against its targets and prints a table.
//
// Run it from a release build. It starts its own local server, and the app without a display on
// the software renderer, with the window at the phone's size. Work is the CPU time of the thread
// that runs the frames, so that waiting for the server or the disk does not count.
//
// Times are judged against an empty Qt Quick window's first frame, measured in the same run, so
// that a slower or busier machine moves both alike. Each timed figure is the median of five tries.
#include <malloc.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPointer>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QXmlStreamReader>
#include <algorithm>
#include <csignal>
#include <ctime>
#include <iomanip>
#include <iostream>

#include "core/cache/server_data_collection.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "lesson/player/page_kinds.h"
#include "platform/audio/microphone.h"
#include "platform/audio/speaker.h"
#include "platform/device/screen.h"
#include "platform/scene/node.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/scene/stage.h"
#include "platform/scene/world.h"
#include "platform/ui/controls.h"
#include "platform/ui/text_node.h"
#include "tools/drive/driver.h"

namespace velomar {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTries = 5;
constexpr int kPagesInBigStep = 20;
constexpr int kLessons = 100;
constexpr double kStillSeconds = 10;
constexpr char kFirstStepSeq[] = "401";
constexpr QSize kPhone(1080, 1920);

// ---- Figures

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[values.size() / 2];
}

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// A field of /proc/PID/status in KiB, such as "VmRSS".
double StatusKib(const QString& pid, const QString& field) {
  QFile status("/proc/" + pid + "/status");
  if (!status.open(QIODevice::ReadOnly)) return 0;
  for (const QString& line : QString(status.readAll()).split('\n')) {
    if (line.startsWith(field + ":"))
      return line.section(':', 1).trimmed().section(' ', 0, 0).toDouble();
  }
  return 0;
}
double MiB(const QString& pid = "self") { return StatusKib(pid, "VmRSS") / 1024; }

// The app along the main road runs in this process. What it frees goes back to the system every
// two seconds, so the memory is read as at such a moment.
double AppMiB() {
  malloc_trim(0);
  return MiB();
}

// User and system time of a process so far, in seconds.
double ProcessSeconds(qint64 pid) {
  QFile stat(QString("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return 0;
  const QStringList fields = QString(stat.readAll()).section(')', 1).split(' ', Qt::SkipEmptyParts);
  // After the name: state is the first field, utime the 12th and stime the 13th.
  return (fields.value(11).toDouble() + fields.value(12).toDouble()) / double(sysconf(_SC_CLK_TCK));
}

// The median of `tries` runs of `measure`.
double MedianOf(int tries, const std::function<double()>& measure) {
  std::vector<double> figures;
  for (int run = 0; run < tries; ++run) figures.push_back(measure());
  return Median(figures);
}

struct Row {
  QString measure;
  QString figure;
  QString target;
  QString verdict;
};
std::vector<Row> table;
QStringList missed;

QString Figure(double figure, const QString& unit) {
  return QString::number(figure, 'f', figure < 10 ? 2 : 1) + " " + unit;
}

void AddRow(const QString& measure, const QString& figure, const QString& target,
            std::optional<bool> met) {
  table.push_back({measure, figure, target, met ? (*met ? "met" : "MISSED") : ""});
  if (met && !*met) missed << measure.trimmed();
  std::cerr << "  " << measure.toStdString() << ": " << figure.toStdString() << '\n';
}

// A figure with a target of its own.
void Note(const QString& measure, double figure, const QString& unit, double target,
          const QString& target_text) {
  AddRow(measure, Figure(figure, unit), target_text, figure <= target);
}
// A figure that only explains others.
void Note(const QString& measure, double figure, const QString& unit) {
  AddRow(measure, Figure(figure, unit), "", std::nullopt);
}

// ---- Looking without touching

// The bench's checks read the scene as it stands: a look-up that made the parts a scene holds back
// would do work that the app, left alone, never does, and count it against the app.
std::vector<Element*> MadeNamed(const QString& name) {
  std::vector<Element*> elements = World::Current().Canvas().SubtreeAsMade();
  std::erase_if(elements, [&](const Element* element) { return element->Name() != name; });
  return elements;
}
size_t MadeTagged(const QString& tag) {
  return std::ranges::count_if(World::Current().Canvas().SubtreeAsMade(),
                               [&](const Element* element) { return element->Tag() == tag; });
}

// The empty window's first frame, which the times are judged against.
double yardstick_ms = 0;

// A time beside its ratio to the empty window; `ratio` is the most it may be, 0 for none.
void NoteTime(const QString& measure, double milliseconds, double ratio = 0) {
  const double against = yardstick_ms > 0 ? milliseconds / yardstick_ms : 0;
  const QString figure = Figure(milliseconds, "ms") + " = " + Figure(against, "x");
  if (ratio == 0) return AddRow(measure, figure, "", std::nullopt);
  AddRow(measure, figure, "<= " + QString::number(ratio) + " x the empty window", against <= ratio);
}

void NotMeasurable(const QString& measure, const QString& target, const QString& why) {
  table.push_back({measure, "not yet measurable", target, why});
  missed << measure.trimmed();
}

void PrintTable() {
  const auto width = [](auto member) {
    size_t widest = 0;
    for (const Row& row : table) widest = std::max(widest, size_t((row.*member).size()));
    return int(widest);
  };
  const int w1 = width(&Row::measure), w2 = width(&Row::figure), w3 = width(&Row::target);
  std::cout << std::left;
  for (const Row& row : table) {
    std::cout << std::setw(w1 + 2) << row.measure.toStdString() << std::setw(w2 + 2)
              << row.figure.toStdString() << std::setw(w3 + 2) << row.target.toStdString()
              << row.verdict.toStdString() << '\n';
  }
  std::cout << '\n'
            << (missed.isEmpty() ? QString("Every target is met.")
                                 : "Missed: " + missed.join("; ") + ".")
                   .toStdString()
            << '\n';
}

// ---- Children, which each measure one launch

QString Here(const QString& program) {
  return QCoreApplication::applicationDirPath() + "/" + program;
}

QProcessEnvironment Offscreen() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "offscreen");
  environment.insert("QT_QUICK_BACKEND", "software");
  return environment;
}

void Prepare(QProcess& process) {
  process.setProcessEnvironment(Offscreen());
  process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Runs `velomar-bench --first-frame ...` and gives the milliseconds until it saw its frame.
double FirstFrameMs(const QStringList& arguments) {
  QProcess child;
  Prepare(child);
  QElapsedTimer clock;
  clock.start();
  child.start(QCoreApplication::applicationFilePath(), QStringList{"--first-frame"} + arguments);
  while (!child.readAllStandardOutput().contains("frame")) {
    if (!child.waitForReadyRead(30'000)) return 0;
  }
  const double milliseconds = double(clock.nsecsElapsed()) / 1e6;
  child.kill();
  child.waitForFinished();
  return milliseconds;
}

// In the child: says "frame" when the window has shown its first frame, and ends.
int ShowFirstFrame(int argc, char** argv) {
  const bool empty = argc > 2 && QString(argv[2]) == "empty";
  if (empty) {
    const auto application = Engine::MakeApplication(argc, argv, Engine::Display::None);
    QQuickWindow window;
    window.resize(kPhone);
    QQuickItem item(window.contentItem());
    QObject::connect(&window, &QQuickWindow::frameSwapped, [] {
      std::cout << "frame" << std::endl;
      std::_Exit(0);
    });
    window.show();
    return QCoreApplication::exec();
  }
  // The arguments after the mode are the app's own.
  std::vector<char*> app_arguments = {argv[0]};
  for (int index = 3; index < argc; ++index) app_arguments.push_back(argv[index]);
  int app_argc = int(app_arguments.size());
  const auto application =
      Engine::MakeApplication(app_argc, app_arguments.data(), Engine::Display::Window);
  const LaunchOptions options = ParseCommandLine("");
  const auto engine =
      Launch(options, {.speaker = MakeSystemSpeaker(), .microphone = MakeSystemMicrophone()});
  QObject::connect(&Stage::Current(), &QQuickWindow::frameSwapped, [] {
    if (Scene::ActiveName() != "1_lobby") return;
    std::cout << "frame" << std::endl;
    std::_Exit(0);
  });
  return engine->RunInWindow();
}

// ---- The app on the frame clock, with its window drawn

class Bench {
 public:
  Bench(QString server, QString data) : server_(std::move(server)), data_(std::move(data)) {}

  void Launch() {
    app_.reset();
    app_ = std::make_unique<Driver>(
        LaunchOptions{.server = server_, .data_folder = data_, .screen = kPhone});
    Stage::Current().resize(kPhone);
    Stage::Current().show();
    Wait(1);
  }

  void Wait(double seconds) { app_->Wait(seconds); }

  // One frame, drawn as on a display: the window's own render loop paints what changed into the
  // window's backing store. Without a display no update request would come, so the bench sends
  // one every frame. Gives its work in milliseconds.
  double DrawnFrame() {
    const double before = ThreadSeconds();
    app_->Wait(kFrame);
    QEvent update_request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Stage::Current(), &update_request);
    const double work = (ThreadSeconds() - before) * 1000;
    longest_frame_ = std::max(longest_frame_, work);
    // Frames come at the display's pace, and one that takes longer delays the next.
    waited_ += std::max(kFrame * 1000, work);
    return work;
  }
  double TakeLongestFrame() { return std::exchange(longest_frame_, 0); }
  // How long a learner waited since the last tap that WorkUntil made, in milliseconds.
  double Waited() const { return waited_; }

  bool WaitFor(const std::function<bool()>& done, double at_most = 20) {
    for (double waited = 0; waited < at_most; waited += kFrame) {
      if (done()) return true;
      DrawnFrame();
    }
    return done();
  }
  bool Sees(const QString& path) const {
    const Element* element = app_->Find(path);
    return element != nullptr && !Driver::IsCovered(*element);
  }
  bool IsLoading() const {
    const Element* view = app_->Find("LoadingView");
    return view != nullptr && view->IsOpen();
  }

  // The thread's CPU time from the tap until `done`, in milliseconds.
  double WorkUntil(const QString& tap, const std::function<bool()>& done) {
    // Greetings and prompts that came up are closed first.
    for (int popup = 0; popup < 5 && !Sees(tap); ++popup) {
      app_->Back();
      Wait(0.5);
    }
    const double before = ThreadSeconds();
    TakeLongestFrame();
    // A tap is a press and a release, a frame each.
    waited_ = 2 * kFrame * 1000;
    if (const Failure failure = app_->Tap(tap); !failure.isEmpty()) {
      std::cerr << "  " << failure.toStdString() << '\n';
      Screen::Capture(QDir::temp().filePath("velomar-bench-failed.png"));
      return -1;
    }
    if (!WaitFor(done)) {
      std::cerr << "  what " << tap.toStdString() << " opens did not come\n";
      Screen::Capture(QDir::temp().filePath("velomar-bench-failed.png"));
      return -1;
    }
    return (ThreadSeconds() - before) * 1000;
  }

  // Swipes left and lets the page glide, timing every frame.
  void TimedSwipeLeft(std::vector<double>& frames) {
    const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
    const QPointF from = middle + QPointF(300, 0), to = middle - QPointF(300, 0);
    constexpr int kMoves = 10, kGlide = 90;
    const auto timed_frame = [&] { frames.push_back(DrawnFrame()); };
    Probe::Send(Probe::Touch::Press, from);
    for (int move = 1; move <= kMoves; ++move) {
      timed_frame();
      Probe::Send(Probe::Touch::Move, from + (to - from) * move / kMoves);
    }
    Probe::Send(Probe::Touch::Release, to);
    for (int frame = 0; frame < kGlide; ++frame) timed_frame();
  }

  void SwipeLeft() {
    const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
    app_->Swipe(middle + QPointF(250, 0), middle - QPointF(250, 0));
    Wait(1.5);
  }

  Driver& app() { return *app_; }

 private:
  QString server_;
  QString data_;
  std::unique_ptr<Driver> app_;
  double longest_frame_ = 0;
  double waited_ = 0;
};

class Server {
 public:
  explicit Server(const QString& folder) : folder_(folder) {
    server_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    server_.start(Here("velomar-server"), {"--data", folder, "--no-announcements"});
    while (!server_.canReadLine() && server_.waitForReadyRead(30'000)) {
    }
    address_ = QString(server_.readLine()).trimmed().section(' ', -1);
  }
  ~Server() {
    server_.terminate();
    server_.waitForFinished();
  }
  void Staff(const QStringList& command) const {
    QProcess staff;
    staff.start(Here("velomar-server"), QStringList{"--data", folder_} + command);
    staff.waitForFinished();
  }
  const QString& address() const { return address_; }

 private:
  QString folder_;
  QProcess server_;
  QString address_;
};

void MeasureLaunch(const Server& server, QTemporaryDir& folder) {
  std::cerr << "Launching\n";
  std::vector<double> empty, lobby;
  for (int launch = 0; launch < kTries; ++launch) {
    empty.push_back(FirstFrameMs({"empty"}));
    lobby.push_back(FirstFrameMs({"app", "--server", server.address(), "--data",
                                  folder.filePath(QString("launch%1").arg(launch))}));
  }
  yardstick_ms = Median(empty);
  AddRow("empty Qt Quick window, first frame", Figure(yardstick_ms, "ms"), "(the yardstick)",
         std::nullopt);
  NoteTime("launch to the lobby's first frame", Median(lobby), 2.5);
}

void MeasureStillScreen(const Server& server, QTemporaryDir& folder) {
  std::cerr << "Watching a still lobby\n";
  QProcess app;
  Prepare(app);
  app.start(Here("velomar"), {"--server", server.address(), "--data", folder.filePath("still")});
  app.waitForStarted();
  QThread::sleep(5);
  const double before = ProcessSeconds(app.processId());
  QThread::msleep(qRound(kStillSeconds * 1000));
  const double used = ProcessSeconds(app.processId()) - before;
  Note("a still screen (the lobby), CPU", 100 * used / kStillSeconds, "% of a core", 1, "< 1 %");
  Note("memory in the lobby", MiB(QString::number(app.processId())), "MiB", 90, "<= 90 MiB");
  app.kill();
  app.waitForFinished();
}

void MeasureBoard(Bench& bench, const QString& server);
void MeasureScenesAndSteps(Bench& bench);

// The parts of the bench to run; all when none is named.
QStringList parts;
bool Runs(const QString& part) { return parts.isEmpty() || parts.contains(part); }

void MeasureMainRoad(const Server& server, QTemporaryDir& folder) {
  std::cerr << "Along the main road\n";
  Bench bench(server.address(), folder.filePath("road"));
  bench.Launch();
  bench.app().Tap("BtnGuestSignIn");
  bench.WaitFor([] { return Scene::ActiveName() == "5_main"; });
  server.Staff({"clear-stages", "newest", "3"});
  bench.Launch();
  bench.app().Tap("btnStart");
  bench.WaitFor([] { return Scene::ActiveName() == "5_main"; });
  for (int popup = 0; popup < 5 && !bench.Sees("btnContinue"); ++popup) {
    bench.app().Back();
    bench.Wait(0.5);
  }
  bench.Wait(2);
  if (Runs("road")) MeasureScenesAndSteps(bench);
  if (Runs("board")) MeasureBoard(bench, server.address());
}

void MeasureScenesAndSteps(Bench& bench) {
  // Scene changes.
  const auto arrived = [&](const char* scene) {
    return [&bench, scene] { return Scene::ActiveName() == scene && !bench.IsLoading(); };
  };
  std::vector<double> to_mypage, to_main, to_study;
  for (int run = 0; run < kTries; ++run) {
    to_mypage.push_back(bench.WorkUntil("BottomMenu/btnMypage", arrived("4_mypage")));
    bench.Wait(2);
    to_main.push_back(bench.WorkUntil("BottomMenu/btnStudy", arrived("5_main")));
    bench.Wait(2);
  }
  for (int run = 0; run < kTries; ++run) {
    to_study.push_back(bench.WorkUntil("LevelInfoItem1/LevelImage", arrived("6_study")));
    bench.Wait(1);
    if (run + 1 == kTries) break;
    bench.app().Back();
    bench.WaitFor(arrived("5_main"));
    bench.Wait(2);
  }
  // Each of these includes the frames of the press pulse and of the loading view.
  NoteTime("a scene change: main to my page, work", Median(to_mypage), 2);
  NoteTime("a scene change: my page to main, work", Median(to_main), 2);
  NoteTime("a scene change: main to the stages, work", Median(to_study), 2);

  // The first step for real, whose pages make up a bigger one.
  bench.app().Tap("Stage_ChildInstance4");
  bench.Wait(1);
  const auto pages = [] { return MadeTagged("ActiveSlide"); };
  bench.app().Tap("Step0/btnStart");
  bench.WaitFor([&] { return pages() > 1 && !bench.IsLoading(); });
  bench.Wait(2);
  // Of the first step's pages, as many copies as make the big step.
  Rows slides;
  for (const Record& slide : CommonUtility::GetSlideDataFromCache(kFirstStepSeq)) {
    if (PageKind(slide).IsKnown()) slides.push_back(slide);
  }
  Rows big;
  for (int page = 0; page < kPagesInBigStep && !slides.empty(); ++page) {
    Record slide = slides.at(size_t(page) % slides.size());
    big.push_back(slide.Set("slide_seq", 90000 + page));
  }
  std::cerr << "  the first step has " << slides.size() << " pages; the big one " << big.size()
            << '\n';
  bench.app().Back();
  bench.Wait(2);
  // The stage's steps may have been fetched with it: all are stale now.
  Server_Data_Collection->Slide_Server_GetDateTime_Cache.clear();
  bench.app().http().Answer(
      "/slide/get/list",
      {.status = 200, .body = Record{{"result", "OK"}}.Set("data", big).ToString().toUtf8()});

  // The longest frame, the work of all frames and the learner's wait of each of the first openings.
  std::vector<double> longest, whole, waited;
  const auto open_big_step = [&] {
    const double work = bench.WorkUntil(
        "Step1/btnStart", [&] { return pages() >= size_t(kPagesInBigStep) && !bench.IsLoading(); });
    if (longest.size() < size_t(kTries)) {
      longest.push_back(bench.TakeLongestFrame());
      whole.push_back(work);
      waited.push_back(bench.Waited());
    }
    bench.Wait(1);
  };
  // The next step's card peeks in from the side; one stroke brings it to the middle.
  bench.SwipeLeft();
  // The reply is in the cache from now on, so only the first opening asks the server.
  open_big_step();

  std::vector<double> frames;
  for (int page = 1; page < kPagesInBigStep; ++page) bench.TimedSwipeLeft(frames);
  Note("paging a lesson, 99th percentile frame", Percentile(frames, 0.99), "ms", 16.7,
       "<= 16.7 ms");
  Note("paging a lesson, median frame", Median(frames), "ms");
  Note("memory along the main road", AppMiB(), "MiB", 150, "<= 150 MiB");

  // Lessons over and over: open the big step, turn a few pages, go back.
  std::cerr << "Taking " << kLessons << " lessons\n";
  double after_first = 0;
  for (int lesson = 0; lesson < kLessons; ++lesson) {
    bench.app().Back();
    bench.Wait(1.5);
    if (!bench.Sees("Step1/btnStart")) {
      std::cerr << "  the step view did not come back after lesson " << lesson << '\n';
      break;
    }
    open_big_step();
    std::vector<double> ignored;
    for (int page = 0; page < 3; ++page) bench.TimedSwipeLeft(ignored);
    if (lesson == 0) after_first = AppMiB();
  }
  Note("memory growth over 100 lessons", 100 * (AppMiB() - after_first) / after_first, "%", 5,
       "< 5 %");
  NoteTime("building a step of 20 pages: its frame, work", Median(longest), 2);
  NoteTime("  from the tap to its first page, work of all frames", Median(whole));
  // The press delay, the reply, the build and the settling, as the display's frames pass.
  Note("from the tap on a step to its first page, waited", Median(waited) / 1000, "s", 0.6,
       "<= 0.6 s");
}

// Posts as the bench's learner, straight to the server.
void AddPosts(Bench& bench, const QString& server, int count) {
  const int learner = CommonUtility::GetUserSeq();
  for (int post = 0; post < count; ++post) {
    const Record body = {
        {"user_seq", learner},
        {"access_user_seq", learner},
        {"access_token", AppConst->WEB_ACCESS_TOKEN},
        {"user_board_seq", "0"},
        {"board_detail", QString("Post %1: 안녕하세요! Learning every day.").arg(post)}};
    bench.app().http().Send({.method = HttpRequest::Method::Post,
                             .url = server + "/en/board/update/info",
                             .headers = {{"Content-Type", "application/json"}},
                             .body = body.ToString().toUtf8()},
                            [](const HttpResponse&) {});
  }
  bench.Wait(1);
}

void MeasureBoard(Bench& bench, const QString& server) {
  constexpr int kPosts = 300, kPages = 30;
  std::cerr << "On the board\n";
  AddPosts(bench, server, kPosts);
  bench.app().Back();
  bench.Wait(2);
  // The column of posts, looked up once per visit to the board.
  QPointer<Node> column;
  const auto rows = [&column] {
    if (!column && Scene::ActiveName() == "10_board") {
      const std::vector<Element*> found = MadeNamed("BoardParent");
      if (!found.empty()) column = &found.front()->node();
    }
    return column ? Node::NodesBelow(*column).size() : 0;
  };
  const double first = MedianOf(kTries, [&] {
    Scene::Load("5_main");
    bench.WaitFor([&] { return Scene::ActiveName() == "5_main" && !bench.IsLoading(); });
    bench.Wait(2);
    const double work =
        bench.WorkUntil("HeaderMenu/btnBoard", [&] { return rows() > 2 && !bench.IsLoading(); });
    bench.Wait(1);
    return work;
  });

  // Up the list to its "more" button, page after page, timing the frames on the way.
  std::vector<double> frames, pages, drawing, still;
  const QPointF middle = Probe::VisibleRect(Probe::Root()).center();
  for (int page = 2; page <= kPages; ++page) {
    for (int stroke = 0; stroke < 40 && !bench.Sees("btnMore"); ++stroke) {
      Probe::Send(Probe::Touch::Press, middle + QPointF(0, 400));
      for (int frame = 1; frame <= 30; ++frame) {
        if (frame <= 10) Probe::Send(Probe::Touch::Move, middle + QPointF(0, 400 - 80 * frame));
        if (frame == 10) Probe::Send(Probe::Touch::Release, middle - QPointF(0, 400));
        frames.push_back(bench.DrawnFrame());
      }
    }
    const size_t before = rows();
    const double work =
        bench.WorkUntil("btnMore", [&] { return rows() > before && !bench.IsLoading(); });
    if (work < 0) break;
    pages.push_back(work);
    drawing.push_back(bench.TakeLongestFrame());
    double idle = 0;
    for (int frame = 0; frame < 10; ++frame) idle += bench.DrawnFrame() / 10;
    still.push_back(idle);
  }
  Note("scrolling 300 board posts, 99th percentile frame", Percentile(frames, 0.99), "ms", 16.7,
       "<= 16.7 ms");
  NoteTime("a scene change: main to the board and its first page, work", first, 2);
  if (pages.size() + 1 < size_t(kPages)) {
    NotMeasurable("the late pages of posts against the early ones", "<= 1.5 x",
                  QString("only %1 pages came").arg(pages.size() + 1));
    return;
  }
  // As every other figure, each end of the list is the median of five pages.
  const auto early = [](const std::vector<double>& figures) {
    return Median({figures.begin(), figures.begin() + kTries});
  };
  const auto late = [](const std::vector<double>& figures) {
    return Median({figures.end() - kTries, figures.end()});
  };
  Note("the 2nd to 6th pages of posts, from the tap, work", early(pages), "ms");
  Note("the 26th to 30th pages of posts, from the tap, work", late(pages), "ms");
  Note("  the late pages against the early ones", late(pages) / early(pages), "x", 1.5, "<= 1.5 x");
  Note("  the frame that draws an early page", early(drawing), "ms");
  Note("  the frame that draws a late page", late(drawing), "ms");
  Note("  a still frame under 20 to 60 posts", early(still), "ms");
  Note("  a still frame under 260 to 300 posts", late(still), "ms");
}

// ---- Labels

// The texts of an edition's language file.
QStringList EditionTexts(const QString& file) {
  QFile source(":/Language/" + file);
  if (!source.open(QIODevice::ReadOnly)) return {};
  QStringList texts;
  QXmlStreamReader xml(&source);
  while (xml.readNextStartElement() || !xml.atEnd()) {
    if (xml.isStartElement() && xml.name() == u"data") texts << xml.readElementText();
  }
  return texts;
}

// Laying a label's text out, from the text to the lines that its view shows, for each text of an
// edition: in a card's box, where most fit at their own size, and in a small one, where the longer
// ones shrink. A text of any length is shown only up to a bounded length, so the longest that is
// shown bounds the cost.
void MeasureLabels() {
  std::cerr << "Laying labels out\n";
  QQmlEngine engine;
  engine.addImportPath(":/qml");
  QQmlComponent component(&engine);
  component.setData("import Velomar.Platform\nLabel {}", {});
  const std::unique_ptr<QObject> made(component.create());
  auto* label = qobject_cast<TextNode*>(made.get());
  if (label == nullptr) {
    NotMeasurable("laying a label out", "", component.errorString().trimmed());
    return;
  }
  const auto* view = label->findChild<QQuickItem*>();
  // The microseconds from a new text to its lines.
  const auto lay_out = [&](const QString& text) {
    label->SetText({});
    const double before = ThreadSeconds();
    label->SetText(text);
    view->property("lineCount");
    return (ThreadSeconds() - before) * 1e6;
  };
  struct Edition {
    const char* name;
    const char* file;
  };
  for (const auto& [name, file] :
       {Edition{"Japanese", "JPNXmlFile.xml"}, Edition{"English", "ENGXmlFile.xml"}}) {
    const QStringList texts = EditionTexts(file);
    for (const QSizeF box : {QSizeF(700, 240), QSizeF(400, 100)}) {
      label->setSize(box);
      std::vector<double> layouts;
      for (int run = 0; run < kTries; ++run) {
        for (const QString& text : texts) layouts.push_back(lay_out(text));
      }
      Note(QString("a label's layout, the app's %1 texts in %2x%3, median")
               .arg(name)
               .arg(box.width())
               .arg(box.height()),
           Median(layouts), "us");
    }
    QString longest;
    while (longest.size() < kLongestShownText) longest += texts.join(' ');
    label->setSize({984, 1600});
    Note(QString("a label's layout, the longest %1 text shown, median").arg(name),
         MedianOf(kTries, [&] { return lay_out(longest) / 1000; }), "ms");
  }
}

int RunBench() {
  QTemporaryDir folder;
  const Server server(folder.filePath("server"));
  if (server.address().isEmpty()) {
    std::cerr << "velomar-bench: the server did not start\n";
    return 1;
  }
  MeasureLaunch(server, folder);
  if (Runs("still")) MeasureStillScreen(server, folder);
  if (Runs("road") || Runs("board")) MeasureMainRoad(server, folder);
  if (Runs("labels")) MeasureLabels();
  PrintTable();
  return missed.isEmpty() ? 0 : 2;
}

}  // namespace
}  // namespace velomar

int main(int argc, char** argv) {
  using namespace velomar;
  if (argc > 1 && QString(argv[1]) == "--first-frame") return ShowFirstFrame(argc, argv);
  const auto application = Engine::MakeApplication(argc, argv, Engine::Display::None);
  if (QCoreApplication::arguments().contains("--help")) {
    std::cout << "usage: velomar-bench [--only still|road|board|labels ...]\n\nMeasures launch, "
                 "scene changes, building and paging a step, a still screen, memory and laying "
                 "labels out, and prints a table: each time beside its ratio to an empty window's "
                 "first frame, each the median of five tries, and the targets missed. Exits with 2 "
                 "when any is.\n\n--only runs the launch, which gives the yardstick, and the parts "
                 "named: the still lobby, the main road's scene changes and steps, the board, or "
                 "laying labels out.\n";
    return 0;
  }
  const QStringList arguments = QCoreApplication::arguments();
  for (qsizetype at = arguments.indexOf("--only"); at >= 0 && at + 1 < arguments.size(); ++at) {
    if (arguments[at + 1].startsWith("--")) break;
    parts << arguments[at + 1];
  }
  return RunBench();
}
