#include "tests/support/qt_test.h"

#include <QMutex>
#include <QRegularExpression>

#include "platform/scene/engine.h"

namespace velomar {
namespace {

// Qt's network thread logs too.
QMutex log_mutex;
QStringList warnings;
QString whole_log;

void Collect(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
  const QMutexLocker lock(&log_mutex);
  whole_log += message + '\n';
  if (type == QtFatalMsg) std::cerr << message.toStdString() << '\n';
  // Qt's remarks about the machine, and those that it makes whenever it loads its browser engine.
  static const QRegularExpression noise("XDG_RUNTIME_DIR|^Qt?WebEngine|No suitable graphics");
  if (type != QtDebugMsg && type != QtInfoMsg && !message.contains(noise)) warnings << message;
}

// Qt's application object may be made only once, and must be gone before main returns.
class Application : public testing::Environment {
  void SetUp() override {
    qInstallMessageHandler(Collect);
    application_ = Engine::MakeApplication(argc_, argv_.data(), Engine::Display::None);
  }
  void TearDown() override { application_.reset(); }

  std::string name_ = "velomar-test";
  int argc_ = 1;
  std::array<char*, 2> argv_ = {name_.data(), nullptr};
  std::unique_ptr<QObject> application_;
};

[[maybe_unused]] const auto* const application = testing::AddGlobalTestEnvironment(new Application);

}  // namespace

QtTest::QtTest() {
  const QMutexLocker lock(&log_mutex);
  whole_log.clear();
}

QtTest::~QtTest() {
  QStringList unexpected = TakeWarnings();
  unexpected.removeDuplicates();
  EXPECT_EQ(unexpected.join(QChar(10)).toStdString(), "");
}

QStringList QtTest::TakeWarnings() {
  const QMutexLocker lock(&log_mutex);
  return std::exchange(warnings, {});
}

QString QtTest::WholeLog() {
  const QMutexLocker lock(&log_mutex);
  return whole_log;
}

}  // namespace velomar
