#include "platform/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDebug>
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
namespace {

// Holds the folder for this thread alone among those that lock it too, in any process, for as
// long as it lives. The system lets go of it when its process ends, however that ends.
class FolderLock {
 public:
  explicit FolderLock(const QString& folder)
      : handle_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
    if (handle_ < 0 || ::flock(handle_, LOCK_EX) != 0) {
      qWarning().noquote() << "Cannot lock" << folder << "so what it holds may be made twice";
    }
  }
  ~FolderLock() {
    if (handle_ >= 0) ::close(handle_);
  }
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int handle_;
};

}  // namespace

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

QByteArray ReadOrMake(const QString& path, const std::function<bool(const QByteArray&)>& accepts,
                      const std::function<QByteArray()>& make) {
  const auto read = [&] {
    const auto kept = Read(path);
    return kept && accepts(*kept) ? kept : std::nullopt;
  };
  if (const auto kept = read()) return *kept;
  // Whoever holds the lock makes the file; the others wait for it and read what it made.
  const QString folder = QFileInfo(path).path();
  Folders::MakeOwnerOnly(folder);
  const FolderLock lock(folder);
  if (const auto kept = read()) return *kept;
  const QByteArray made = make();
  if (!Write(path, made)) qWarning().noquote() << "Cannot write" << path;
  return made;
}

QByteArray ReadBuiltIn(const QString& path) { return Read(":/" + path).value_or(QByteArray()); }

}  // namespace Files
}  // namespace velomar
