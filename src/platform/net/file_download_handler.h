// Streams a download into a file, which appears only once the download is whole.
#pragma once

#include <QSaveFile>

#include "platform/net/http.h"

namespace velomar {

class FileDownloadHandler final : public DownloadHandler {
 public:
  explicit FileDownloadHandler(const QString& path) : fs(path) {}

  bool ReceiveData(const QByteArray& data) override;
  void ReceiveContentLength(qint64 content_length) override { length = content_length; }
  // A body shorter than its announced length is a transfer that broke off, even when the
  // connection closed quietly. (A compressed body arrives longer than announced.)
  bool CompleteContent() override { return offset >= length && Open() && fs.commit(); }
  double GetProgress() const { return length == 0 ? 0 : double(offset) / double(length); }

 private:
  bool Open();

  QSaveFile fs;
  qint64 offset = 0;
  qint64 length = 0;
};

// A GET whose body goes to the file at `path`.
HttpRequest DownloadRequest(const QString& url, const QString& path);

}  // namespace velomar
