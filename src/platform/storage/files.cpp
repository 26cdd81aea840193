#include "platform/storage/files.h"

#include <QDir>
#include <QSaveFile>

#include "platform/device/devices.h"

namespace velomar {
namespace Folders {

QString Persistent() { return QDir(CurrentDevices().data_folder).absolutePath(); }
QString TemporaryCache() { return Persistent() + "/cache"; }

bool MakeOwnerOnly(const QString& path) {
  constexpr auto kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
  const QFileInfo folder(path);
  if (folder.isDir()) return QFile::setPermissions(path, kOwnerOnly);
  const QString parent = folder.absolutePath();
  if (parent != folder.absoluteFilePath() && !QFileInfo(parent).isDir() && !MakeOwnerOnly(parent)) {
    return false;
  }
  return QDir().mkdir(path, kOwnerOnly) || QFileInfo(path).isDir();
}

}  // namespace Folders

namespace Files {

std::optional<QByteArray> Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

bool OpenOwnerOnly(QSaveFile& file) {
  const QString folder = QFileInfo(file.fileName()).path();
  return (QFileInfo(folder).isDir() || Folders::MakeOwnerOnly(folder)) &&
         file.open(QIODevice::WriteOnly) &&
         file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
}

bool Write(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  return OpenOwnerOnly(file) && file.write(bytes) == bytes.size() && file.commit();
}

QByteArray ReadBuiltIn(const QString& path) { return Read(":/" + path).value_or(QByteArray()); }

}  // namespace Files
}  // namespace velomar
