// Facts about the device and the app on it, and the ways out of the app.
#pragma once

#include <QLocale>
#include <QString>

namespace velomar {

enum class PlatformKind { Android, Ios };

namespace Device {

bool IsAndroid();
QString Model();
QString OperatingSystem();
QLocale::Language SystemLanguage();
QString ProductName();
QString AppVersion();

// The unicast addresses of all network interfaces, in the system's order.
enum class IpFamily { V4, V6 };
QStringList IpAddresses(IpFamily family);

// The one way to hand an address to the system. Only web, mail and store addresses are opened.
bool OpenAddress(const QString& address);
void Quit();

// Not for secrets: a seeded run repeats these.
int RandomBelow(int bound);
double RandomFraction();

}  // namespace Device
}  // namespace velomar
