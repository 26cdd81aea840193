// The engine in real time, on a real X server and a real sound server of its own.
#include <gtest/gtest.h>
#include <sys/prctl.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "lesson/voice/voice_take.h"
#include "platform/audio/audio_capture.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/engine.h"
#include "platform/scene/probe.h"
#include "platform/scene/scene.h"
#include "platform/scene/stage.h"
#include "platform/storage/files.h"
#include "platform/ui/controls.h"
#include "server/speech/recognizer.h"
#include "tests/support/tones.h"

namespace velomar {
namespace {

// Generous, for a sanitized build on a busy machine.
constexpr int kPatienceSeconds = 60;

// A key for each letter. Left to itself, xdotool borrows one key for a moment, and a slow window
// looks it up too late.
constexpr char kKeymap[] = R"(xkb_keymap {
  xkb_keycodes { include "evdev" }; xkb_types { include "complete" };
  xkb_compat { include "complete" };
  xkb_symbols {
    include "pc+us"
    key <AD01> { [ UD55C ] }; key <AD02> { [ UAE00 ] }; key <AD03> { [ U304B ] };
    key <AD04> { [ U8A9E ] }; key <AD06> { [ U1EC7 ] };
  };
};)";

// A child process that lives as long as the object: the constructor starts it, and the destructor
// asks it to end and waits for that.
class Server : public QProcess {
 public:
  explicit Server(const QString& command) {
    // Runs in the child before the command starts. The kernel then kills the server when the
    // thread that started it ends, so a test that crashes, and so runs no destructor, leaves no
    // server behind.
    setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
    startCommand(command);
  }
  ~Server() override {
    terminate();
    waitForFinished();
  }
};

// Looks once a frame and returns both when the condition holds and when time has run out, without
// telling which. So callers state the condition again as an expectation.
Routine Eventually(std::function<bool()> holds) {
  const QDeadlineTimer patience{std::chrono::seconds(kPatienceSeconds)};
  while (!holds() && !patience.hasExpired()) co_await NextFrame();
}

// Sends a real X click to the middle of the part that can be seen. xdotool has exited by the time
// this returns, but the window may not have handled the click yet, so callers wait for its effect.
void Click(const QString& name) {
  const QPointF middle = Probe::VisibleRect(Scene::Object(name)).center();
  const QPoint point = Probe::Root().node().mapToGlobal(middle).toPoint();
  QProcess::execute("xdotool", {"mousemove", QString::number(point.x()), QString::number(point.y()),
                                "click", "1"});
}

Routine ClickAndType() {
  co_await Eventually([] { return Stage::Current().isActive(); });
  const auto& toggle = Scene::Get<Toggle>("Switch");
  Click("Switch");
  co_await Eventually([&] { return toggle.IsOn(); });
  EXPECT_TRUE(toggle.IsOn());

  const auto& field = Scene::Get<InputField>("Field");
  Click("Field");
  // The names are key symbols of kKeymap: UD55C gives 한, UAE00 글, U304B か, U8A9E 語 and U1EC7 ệ.
  // The t goes last, so its arrival ends the wait below.
  QProcess::execute("xdotool", {"key", "UD55C", "UAE00", "U304B", "U8A9E", "U1EC7", "t"});
  co_await Eventually([&] { return field.Text().endsWith('t'); });
  EXPECT_EQ(field.Text().toStdString(), "한글か語ệt");
}

Routine StandStill() {
  int painted = 0;
  const QObject watcher;
  // With `watcher` as context the count is raised in this routine's thread, whichever thread
  // renders, and the connection ends with the routine.
  QObject::connect(&Stage::Current(), &QQuickWindow::afterRendering, &watcher, [&] { ++painted; });
  co_await Eventually([&] { return painted > 0; });
  co_await Seconds(1);
  // The count still holds the frame awaited above. It is set to zero here, so the next second
  // counts only its own frames.
  EXPECT_GT(std::exchange(painted, 0), 0);
  co_await Seconds(1);
  EXPECT_EQ(painted, 0);
}

Routine HearOneself() {
  auto& capture = Scene::Overlay().Ensure<AudioCapture>();
  auto& source = Scene::Overlay().Ensure<AudioSource>();
  EXPECT_TRUE(capture.Begin(1));
  source.SetClip(std::make_shared<AudioClip>(Tone(500, 1)));
  // The tone repeats, so it is still sounding however late the capture begins to hear it.
  source.SetLoop(true);
  source.Play();
  co_await Eventually([&] { return PitchOf(capture.Captured()) == 500; });
  EXPECT_EQ(PitchOf(capture.Captured()), 500);
}

// A take of a voice page, heard from the speaker through the sound server.
Routine TakeAPhrase(QString voice, QString file) {
  auto& page = Scene::Overlay().Ensure<Component>();
  auto& source = Scene::Overlay().Ensure<AudioSource>();
  VoiceTake take(page, {.capture_seconds = 10,
                        .last_second = 8,
                        .tail_seconds = 0.3,
                        .poll_seconds = 0.1,
                        .polls = 1});
  take.SetFile(file);
  bool checked = false;
  take.on_checked = [&](const TakeResult&) { checked = true; };
  take.Press(nullptr);
  // The phrase is played only once the take is recording, or its beginning would be lost.
  co_await Eventually([&] { return take.stage() == VoiceTake::Stage::Recording; });
  source.SetClip(LoadClipFile(voice));
  source.Play();
  // The sound server may take two seconds to pass it on.
  co_await Seconds(4);
  take.Press(nullptr);
  co_await Eventually([&] { return checked; });
}

// RunInWindow holds Play until the application quits, so the quit has to follow the script.
Routine ThenQuit(Routine script) {
  co_await script;
  Device::Quit();
}

class Desktop : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(x_server_.waitForReadyRead(kPatienceSeconds * 1000));
    // Xvfb writes its display number once it accepts connections, so one line serves as signal and
    // as address: "99" becomes ":99".
    const QByteArray display = ':' + x_server_.readLine().trimmed();
    // Qt chooses its platform and input method while the application is made, so these are set
    // before Play makes it.
    qputenv("DISPLAY", display);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_IM_MODULE", "compose");
    qputenv("XDG_RUNTIME_DIR", folder_.path().toUtf8());
    Files::Write(folder_.filePath("keymap"), kKeymap);
    ASSERT_EQ(QProcess::execute("xkbcomp", {"-w0", folder_.filePath("keymap"), display}), 0);
  }

  void StartSoundServer();

  void Play(Routine script) {
    application_ = Engine::MakeApplication(argc_, argv_.data(), Engine::Display::Window);
    Engine engine({.data_folder = folder_.path(),
                   .speaker = MakeSystemSpeaker(),
                   .microphone = MakeSystemMicrophone()});
    Scene::Load("TestDesktop");
    engine.Frame(0);
    Scene::Overlay().Ensure<Component>().Run(ThenQuit(std::move(script)));
    engine.RunInWindow();
  }

  QTemporaryDir folder_;
  Server x_server_{"Xvfb -displayfd 1 -noreset -screen 0 1280x1024x24"};
  std::optional<Server> sound_server_;
  std::string name_ = "velomar-test";
  int argc_ = 1;
  std::array<char*, 2> argv_ = {name_.data(), nullptr};
  // Declared last and so destroyed first: the application goes while both servers and the folder
  // are still there.
  std::unique_ptr<QObject> application_;
};

TEST_F(Desktop, TheWindowTakesClicksAndKoreanJapaneseAndVietnameseText) { Play(ClickAndType()); }

TEST_F(Desktop, AStillScreenRepaintsNothing) { Play(StandStill()); }

TEST_F(Desktop, ASoundGoesFromTheSpeakerToTheMicrophone) {
  StartSoundServer();
  Play(HearOneself());
}

TEST_F(Desktop, ATakeOfAVoicePageIsHeardThroughTheSoundServer) {
  const server::Phrase phrase = server::Course::Load().SpokenPhrases().front();
  StartSoundServer();
  const QString take = folder_.filePath("take.wav");
  Play(TakeAPhrase(CONTENT_DIR "/" + QString::fromStdString(phrase.voice), take));
  const auto recording = server::DecodeWav(Files::Read(take).value_or("").toStdString());
  ASSERT_TRUE(recording);
  const server::Course course = server::Course::Load();
  EXPECT_EQ(server::Recognizer(course).Recognize(*recording), phrase.hangul);
}

// Call it before Play, where the speaker and microphone are made. What is played into the sink
// "room" comes back through its monitor as the source "microphone".
void Desktop::StartSoundServer() {
  const QString socket = folder_.filePath("sound");
  qputenv("HOME", folder_.path().toUtf8());
  qputenv("PULSE_SERVER", "unix:" + socket.toUtf8());
  sound_server_.emplace(
      "pulseaudio -n --exit-idle-time=-1 --use-pid-file=no"
      " -L \"module-null-sink sink_name=room norewinds=1\""
      " -L \"module-remap-source master=room.monitor source_name=microphone\""
      " -L \"module-native-protocol-unix auth-anonymous=1 socket=" +
      socket + '"');
  while (!QFile::exists(socket)) {
    // waitForFinished also returns false for a process that is not running, so the state is asked
    // as well. Otherwise a server that failed to start would be waited for without end.
    ASSERT_FALSE(sound_server_->waitForFinished(20) ||
                 sound_server_->state() == QProcess::NotRunning);
  }
}

}  // namespace
}  // namespace velomar
