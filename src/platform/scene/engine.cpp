#include "platform/scene/engine.h"

#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <chrono>
#include <cstring>
#include <deque>
#include <string>

#include "platform/device/clock.h"
#include "platform/scene/run_wide.h"
#include "platform/scene/stage.h"
#include "platform/scene/world.h"
#include "platform/storage/prefs.h"
#include "platform/ui/fonts.h"
#include "platform/ui/sprites.h"

namespace velomar {
namespace {

constexpr std::chrono::milliseconds kFramePeriod(16);
// A stall is not played back as one huge step.
constexpr double kLongestFrame = 0.1;
// How often freed memory goes back to the system, in frames.
constexpr int kFramesBetweenTrims = 120;

std::vector<std::function<void()>> end_of_run_actions;
std::optional<Devices> current_devices;

// Pictures, pages and scenes come and go in big blocks, and the C library keeps what they free in
// the middle of its heap for later. Handing those pages back now and then keeps the app small.
void GiveBackFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

bool HasGpu() { return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty(); }

void SetUnlessGiven(const char* variable, const char* value) {
  if (!qEnvironmentVariableIsSet(variable)) qputenv(variable, value);
}

}  // namespace

void AtEndOfRun(std::function<void()> forget) { end_of_run_actions.push_back(std::move(forget)); }

Devices& CurrentDevices() { return current_devices.value(); }

std::unique_ptr<QObject> Engine::MakeApplication(int& argc, char** argv, Display display) {
  // Qt would take the app's own --platform (android or ios) for the name of a windowing system.
  static std::deque<std::string> renamed;  // Stays where it is, as argv must.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument != "--platform" && !argument.starts_with("--platform=")) continue;
    renamed.push_back("--device-platform" + std::string(argument.substr(strlen("--platform"))));
    argv[i] = renamed.back().data();
  }
  if (display == Display::None) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A lesson video starts by itself, since the learner has pressed play already.
  QByteArray browser_flags = "--autoplay-policy=no-user-gesture-required --log-level=3";
  if (display == Display::None || !HasGpu()) {
    SetUnlessGiven("QT_QUICK_BACKEND", "software");
    // Otherwise sharing contexts loads a GL driver that nothing uses, which doubles the memory.
    SetUnlessGiven("QT_XCB_GL_INTEGRATION", "none");
    browser_flags += " --disable-gpu";
  }
  SetUnlessGiven("QTWEBENGINE_CHROMIUM_FLAGS", browser_flags);
  // Sprites are drawn and tinted through caches that belong to this thread.
  SetUnlessGiven("QSG_RENDER_LOOP", "basic");
  // The web view's sandbox refuses to start for root.
  if (geteuid() == 0) SetUnlessGiven("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // Lets the web view be loaded late, on first use.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  AppFonts::UseOnlyTheAppsFonts();
  QCoreApplication::setApplicationName("Velomar");
  QCoreApplication::setApplicationVersion(VELOMAR_VERSION);
  return std::make_unique<QGuiApplication>(argc, argv);
}

Engine::Engine(Devices devices) {
  current_devices.emplace(std::move(devices));
  stage_ = std::make_unique<Stage>(CurrentDevices().display);
  world_ = std::make_unique<World>(stage_->screen_node());
}

Engine::~Engine() {
  world_.reset();
  Prefs::Save();
  while (!end_of_run_actions.empty()) {
    const auto forget = std::move(end_of_run_actions.back());
    end_of_run_actions.pop_back();
    forget();
  }
  stage_.reset();
  current_devices.reset();
}

void Engine::Frame(double seconds) {
  Time::Advance(seconds);
  stage_->LatchInput();
  CurrentDevices().speaker->Advance(seconds);
  world_->Frame();
  if (++frames_since_trim_ >= kFramesBetweenTrims) {
    frames_since_trim_ = 0;
    GiveBackFreedMemory();
  }
  // A desktop app is as often killed as closed, so nothing waits for the end of the run.
  Prefs::Save();
}

void Engine::SetPaused(bool paused) { world_->SetPaused(paused); }

int Engine::RunInWindow() {
  // Drawing the icon would hold up the first frame, which matters more.
  QObject::connect(
      stage_.get(), &QQuickWindow::frameSwapped, stage_.get(),
      [stage = stage_.get()] {
        constexpr QSize kIconSize(128, 128);
        stage->setIcon(QPixmap::fromImage(Sprites::Draw("Mascot/hello", {.size = kIconSize})));
      },
      Qt::SingleShotConnection);

  QElapsedTimer since_last_frame;
  since_last_frame.start();
  QTimer frames;
  frames.setTimerType(Qt::PreciseTimer);
  QObject::connect(&frames, &QTimer::timeout, [&] {
    const std::chrono::duration<double> elapsed =
        std::chrono::nanoseconds(since_last_frame.nsecsElapsed());
    since_last_frame.start();
    Frame(std::min(elapsed.count(), kLongestFrame));
  });

  // Minimising the window stands for sending the app to the background.
  QObject::connect(stage_.get(), &QWindow::windowStateChanged, &frames, [&](Qt::WindowState state) {
    const bool paused = state == Qt::WindowMinimized;
    if (paused != frames.isActive()) return;
    paused ? frames.stop() : frames.start();
    SetPaused(paused);
  });

  Frame(0);
  stage_->ShowOnDesktop();
  frames.start(kFramePeriod);
  return QCoreApplication::exec();
}

}  // namespace velomar
