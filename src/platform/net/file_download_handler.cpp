/*
 * Writes a download into a QSaveFile that is opened on first need, which for an empty body is
 * CompleteContent.
 */
#include "platform/net/file_download_handler.h"

#include "platform/storage/files.h"

namespace velomar {

bool FileDownloadHandler::Open() { return fs.isOpen() || Files::OpenOwnerOnly(fs); }

bool FileDownloadHandler::ReceiveData(const QByteArray& data) {
  // A short write fails the transfer, so offset counts only bytes the file took.
  if (!Open() || fs.write(data) != data.size()) return false;
  offset += data.size();
  return true;
}

HttpRequest DownloadRequest(const QString& url, const QString& path) {
  return {.url = url, .download = std::make_shared<FileDownloadHandler>(path)};
}

}  // namespace velomar
