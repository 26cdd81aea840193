// compile-texts FOLDER FILE...: writes the language files of all editions into FOLDER.

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <cstdlib>
#include <iostream>
#include <span>

#include "catalogue.h"

namespace {

int Fail(const QString& message) {
  std::cerr << message.toStdString() << '\n';
  return EXIT_FAILURE;
}

bool Save(const QString& path, const QByteArray& contents) {
  QSaveFile file(path);
  // QSaveFile writes to a temporary file, and only commit() puts it in place of the old one. A
  // write that fails halfway leaves the earlier language file as it was.
  return file.open(QIODevice::WriteOnly) && file.write(contents) >= 0 && file.commit();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace velomar::texts;
  if (argc < 2) return Fail("usage: compile-texts FOLDER FILE...");

  Catalogue catalogue;
  // The check of argc keeps argv + 2 from lying beyond the end of the span.
  for (const char* path : std::span(argv + 2, argv + argc)) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read " + file.fileName());
    catalogue.Read(path, QString::fromUtf8(file.readAll()));
  }
  // Checked after the last file, so that one run lists the faults of all files, and before the
  // folder is touched.
  if (!catalogue.Faults().isEmpty()) return Fail(catalogue.Faults().join('\n'));

  const QDir folder(argv[1]);
  if (!folder.mkpath(folder.absolutePath())) return Fail("cannot create " + folder.path());
  for (const Edition& edition : kEditions) {
    const QString path = folder.filePath(edition.language_file);
    if (!Save(path, catalogue.LanguageFile(edition))) return Fail("cannot write " + path);
  }
  return EXIT_SUCCESS;
}
