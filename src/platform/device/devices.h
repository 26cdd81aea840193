// Everything outside the app that the engine is handed, so that tests can hand it something else.
#pragma once

#include <QDateTime>
#include <QRandomGenerator>
#include <QSize>
#include <QUrl>
#include <functional>
#include <memory>

#include "platform/audio/microphone.h"
#include "platform/audio/speaker.h"
#include "platform/device/device.h"
#include "platform/net/http.h"
#include "platform/services/services.h"

namespace velomar {

struct Devices {
  PlatformKind platform = PlatformKind::Android;
  // The display in pixels, held upright.
  QSize display{1080, 1920};
  // Holds everything the device stores.
  QString data_folder;

  std::function<QDateTime()> wall_clock = [] { return QDateTime::currentDateTime(); };
  QRandomGenerator random = QRandomGenerator::securelySeeded();
  std::function<void(const QUrl&)> open_address = OpenOnDesktop;
  std::function<void()> quit = QuitProcess;

  std::shared_ptr<Speaker> speaker = std::make_shared<SilentSpeaker>();
  // Empty on a device without one.
  std::shared_ptr<Microphone> microphone;
  std::shared_ptr<Http> http = MakeNetworkHttp();
  OutsideServices services = MakeLocalServices();

 private:
  static void OpenOnDesktop(const QUrl& address);
  static void QuitProcess();
};

// The devices of the running engine.
Devices& CurrentDevices();

}  // namespace velomar
