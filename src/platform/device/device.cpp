/*
 * Reads facts about the device from Qt, and sends what acts outside the app or draws random
 * numbers through CurrentDevices(), so that replacing those devices changes the outcome.
 */
#include "platform/device/device.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QNetworkInterface>

#include "platform/device/devices.h"

namespace velomar {

void Devices::OpenOnDesktop(const QUrl& address) { QDesktopServices::openUrl(address); }
void Devices::QuitProcess() { QCoreApplication::quit(); }

namespace Device {

bool IsAndroid() { return CurrentDevices().platform == PlatformKind::Android; }
QString Model() { return QSysInfo::productType() + ' ' + QSysInfo::currentCpuArchitecture(); }
QString OperatingSystem() { return QSysInfo::prettyProductName(); }
QLocale::Language SystemLanguage() { return QLocale::system().language(); }
QString ProductName() { return QCoreApplication::applicationName(); }
QString AppVersion() { return QCoreApplication::applicationVersion(); }

// No interface is filtered out, so loopback and link-local addresses are in the list too.
QStringList IpAddresses(IpFamily family) {
  const auto protocol =
      family == IpFamily::V4 ? QAbstractSocket::IPv4Protocol : QAbstractSocket::IPv6Protocol;
  QStringList addresses;
  for (const QNetworkInterface& network : QNetworkInterface::allInterfaces()) {
    for (const QNetworkAddressEntry& entry : network.addressEntries()) {
      if (entry.ip().protocol() == protocol) addresses << entry.ip().toString();
    }
  }
  return addresses;
}

bool OpenAddress(const QString& address) {
  const QStringList allowed = {"http", "https", "mailto", "market", "itms-apps"};
  const QUrl url(address.trimmed());
  // QUrl lower-cases the scheme, so "HTTPS:" passes, while a bare host name has an empty scheme
  // and is refused.
  if (!url.isValid() || !allowed.contains(url.scheme())) return false;
  CurrentDevices().open_address(url);
  // True means that the address was handed on, not that anything opened.
  return true;
}

void Quit() { CurrentDevices().quit(); }

// The bound is exclusive and must be positive: 6 gives 0 to 5.
int RandomBelow(int bound) { return CurrentDevices().random.bounded(bound); }
double RandomFraction() { return CurrentDevices().random.generateDouble(); }

}  // namespace Device
}  // namespace velomar
