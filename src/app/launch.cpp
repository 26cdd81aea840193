/*
 * Turns the command line into LaunchOptions, and those into an engine with its lobby loading.
 * ParseCommandLine needs an existing application object, because it reads the arguments from
 * there. Launch writes the options over the matching fields of the devices, builds the engine, and
 * then prepares folders, settings, texts and sprites.
 */
#include "app/launch.h"

#include <QCommandLineParser>
#include <QDebug>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <iostream>

#include "core/prefs/preferences.h"
#include "core/settings/settings.h"
#include "core/text/language_text.h"
#include "platform/scene/scene.h"
#include "platform/storage/files.h"
#include "platform/ui/texture.h"

namespace velomar {
namespace {

constexpr int kUsageError = 2;

// Exits at once with code 2, so the code after a call can rely on the condition.
void Require(bool holds, const char* complaint) {
  if (holds) return;
  std::cerr << complaint << '\n';
  std::exit(kUsageError);
}

}  // namespace

LaunchOptions ParseCommandLine(const QString& description) {
  QCommandLineParser parser;
  parser.setApplicationDescription(description);
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addOptions({
      {"server", "The local server, from which all service addresses are derived.", "URL"},
      {"data", "Everything the device stores; an empty folder is a new device.", "DIR",
       QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/velomar/device"},
      {"settings", "The settings file, if not settings.ini in the data folder.", "FILE"},
      {"edition", "en, jp or vn.", "EDITION", VELOMAR_EDITION},
      {{"platform", "device-platform"}, "android or ios.", "PLATFORM", "android"},
      {"screen", "The screen in pixels.", "WxH", "1080x1920"},
      {"verbose", "Writes the debug log to standard error."},
  });
  // Ends the process itself for --help, --version and unknown options, so the lines below see only
  // arguments that parsed.
  parser.process(QCoreApplication::arguments());
  // The "default" category is the one plain qDebug calls write to, such as those of the rewarded
  // video's events.
  QLoggingCategory::setFilterRules(parser.isSet("verbose") ? "default.debug=true"
                                                           : "default.debug=false");

  const QString platform = parser.value("platform");
  // "1080x1920" gives 1080 and 1920. A part that is absent or not a number becomes 0, as in
  // "1080", and a size with a zero side is empty, which the check on --screen below rejects.
  const QStringList screen = parser.value("screen").split('x');
  LaunchOptions options{.server = parser.value("server"),
                        .data_folder = parser.value("data"),
                        .settings_file = parser.value("settings"),
                        .edition = parser.value("edition"),
                        .platform = platform == "ios" ? PlatformKind::Ios : PlatformKind::Android,
                        .screen = {screen.value(0).toInt(), screen.value(1).toInt()}};
  if (options.server.endsWith('/')) options.server.chop(1);
  Require(QStringList{"en", "jp", "vn"}.contains(options.edition), "--edition is en, jp or vn.");
  // Checks the word itself, because options.platform has already turned anything but "ios" into
  // Android.
  Require(platform == "android" || platform == "ios", "--platform is android or ios.");
  Require(!options.screen.isEmpty(), "--screen is a size such as 1080x2340.");
  return options;
}

std::unique_ptr<Engine> Launch(const LaunchOptions& options, Devices devices) {
  devices.platform = options.platform;
  devices.display = options.screen;
  devices.data_folder = options.data_folder;
  devices.services.texts = LanguageText::GetDisplayText;
  // The devices are moved away here, so their fields have to be set above this line.
  auto engine = std::make_unique<Engine>(std::move(devices));
  // The lobby's views compile in the background while the rest is made ready.
  Scene::Load("1_lobby");
  // A folder from an earlier version may still be open to all.
  for (const QString& folder : {Folders::Persistent(), Folders::TemporaryCache()}) {
    // A folder that cannot be restricted gets a warning, and the launch goes on.
    if (!Folders::MakeOwnerOnly(folder)) qWarning().noquote() << "Cannot make" << folder;
  }
  Settings::Load(options.settings_file.isEmpty() ? options.data_folder + "/settings.ini"
                                                 : options.settings_file,
                 options.edition, options.server);
  CommonUtility::SetAsideWhatTheKeyCannotRead();
  // What the lobby's views ask for first, read while they compile.
  LanguageText::ReadBuiltIn();
  ListSprites();
  return engine;
}

}  // namespace velomar
