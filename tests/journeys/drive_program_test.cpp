// velomar-drive as a program: its own options reach the app, also those whose names Qt knows.
#include <QProcess>

#include "tests/support/journey.h"

namespace velomar {
namespace {

class DriveProgram : public Journey {
 protected:
  // Starts the program with these options, asks for the scene and returns the answer.
  QString SceneAfterLaunch(const QStringList& options) {
    StartServer();
    QProcess drive;
    drive.start(
        VELOMAR_DRIVE,
        QStringList{"--server", server_address(), "--data", folder_.filePath("device")} + options);
    drive.write("wait 1\nscene\n");
    drive.closeWriteChannel();
    EXPECT_TRUE(drive.waitForFinished(60'000));
    EXPECT_EQ(drive.exitCode(), 0) << drive.readAllStandardError().toStdString();
    return QString::fromUtf8(drive.readAllStandardOutput()).split('\n').value(1);
  }
};

TEST_F(DriveProgram, TakesThePhonePlatformAsItsOwn) {
  for (const QStringList& options : {QStringList{"--platform", "ios"}, {"--platform=android"}}) {
    EXPECT_EQ(SceneAfterLaunch(options), R"({"ok":true,"scene":"1_lobby"})");
  }
}

}  // namespace
}  // namespace velomar
