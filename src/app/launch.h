// From a command line to an app standing in its lobby.
#pragma once

#include "platform/scene/engine.h"

namespace velomar {

struct LaunchOptions {
  // The local server's address; when empty, the service addresses come from the settings file.
  QString server;
  QString data_folder;
  // When empty, settings.ini in the data folder.
  QString settings_file;
  QString edition = "en";
  PlatformKind platform = PlatformKind::Android;
  QSize screen{1080, 1920};
};

// Ends the process with a message after --help or a bad argument.
LaunchOptions ParseCommandLine(const QString& description);

// `devices` supplies what the options do not: the clock, sound and the network.
std::unique_ptr<Engine> Launch(const LaunchOptions& options, Devices devices);

}  // namespace velomar
