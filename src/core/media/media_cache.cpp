/*
 * Maps server names to cache paths and addresses, fetches files into the temporary cache and
 * prunes it. PathOf turns a refused name into an empty path, so Holds finds nothing there, while
 * Download and Drop test the name themselves before they touch the network or the disk. The two
 * cleaning routines share one recursive walk and differ in their patterns and their test.
 */
#include "core/media/media_cache.h"

#include <QDebug>
#include <QDirIterator>
#include <QUrl>

#include "core/settings/app_const.h"
#include "platform/net/file_download_handler.h"
#include "platform/storage/files.h"

namespace velomar {
namespace {

constexpr qint64 kSmallestUsableFile = 1536;
constexpr int kDaysKept = 30;

template <typename Predicate>
void DeleteCached(const QStringList& patterns, const Predicate& is_due) {
  QDirIterator walk(Folders::TemporaryCache(), patterns, QDir::Files, QDirIterator::Subdirectories);
  while (walk.hasNext()) {
    if (const QFileInfo file = walk.nextFileInfo(); is_due(file)) QFile::remove(file.filePath());
  }
}

}  // namespace

namespace MediaCache {

bool IsSafeName(const QString& name) {
  // Subfolders are allowed: "voice/a.mp3" passes, while "/a.mp3" and "voice/../a.mp3" are refused.
  const auto is_refused = [](QChar c) { return c == '\\' || c.category() == QChar::Other_Control; };
  return !name.isEmpty() && !name.startsWith('/') && !name.contains("..") &&
         !name.contains("://") && std::ranges::none_of(name, is_refused);
}

QString PathOf(const QString& name) {
  return IsSafeName(name) ? Folders::TemporaryCache() + '/' + name : QString();
}

QString AddressOf(const QString& name) {
  // The slash stays unencoded so that folders survive: "a b/c.png" becomes "a%20b/c.png".
  return AppConst->GetImageServerURL() + QUrl::toPercentEncoding(name, "/");
}

bool Holds(const QString& name) {
  const QFileInfo file(PathOf(name));
  return file.isFile() && file.size() >= kSmallestUsableFile;
}

// The name is a copy because the routine can suspend past the call; `stored` is a reference and
// must live until the routine ends.
Routine Download(QString name, bool& stored) {
  HttpResponse response{.error = "Refused name"};
  if (IsSafeName(name)) co_await Fetch(DownloadRequest(AddressOf(name), PathOf(name)), response);
  stored = response.IsSuccess();
  if (!stored) qInfo() << "Cannot download" << name << response.error;
}

void Drop(const QString& name) {
  if (IsSafeName(name)) QFile::remove(PathOf(name));
}

}  // namespace MediaCache

void CommonUtility::CacheFileAllClean() {
  DeleteCached({"*.png", "*.jpg", "*.mp3", "*.wav"}, [](const QFileInfo&) { return true; });
}

// WAV files are not in the patterns, so they stay whatever their age.
void CommonUtility::CacheFileClean() {
  // A cached file is written once, so its modification time is its creation time.
  DeleteCached({"*.png", "*.jpg", "*.mp3"},
               [limit = Time::Now().addDays(-kDaysKept)](const QFileInfo& file) {
                 return file.lastModified() < limit;
               });
}

}  // namespace velomar
