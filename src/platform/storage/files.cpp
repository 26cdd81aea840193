#include "platform/storage/files.h"

#include <QDir>
#include <QSaveFile>

#include "platform/device/devices.h"

namespace velomar {
namespace Folders {

QString Persistent() { return QDir(CurrentDevices().data_folder).absolutePath(); }
QString TemporaryCache() { return Persistent() + "/cache"; }

}  // namespace Folders

namespace Files {

std::optional<QByteArray> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool Write(const QString& path, const QByteArray& bytes, Access access) {
  QDir().mkpath(QFileInfo(path).path());
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (access == Access::OwnerOnly && !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner)) {
    return false;
  }
  return file.write(bytes) == bytes.size() && file.commit();
}

QByteArray ReadBuiltIn(const QString& path) { return Read(":/" + path).value_or(QByteArray()); }

}  // namespace Files
}  // namespace velomar
