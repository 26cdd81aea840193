// The app's two folders, and whole-file reading and writing.
#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

class QSaveFile;

namespace velomar {
namespace Folders {

// Neither path ends in a slash.
QString Persistent();
QString TemporaryCache();

// Makes the folder and its missing parents readable by the owner alone, and the folder itself so
// even when it was there already. False when it cannot be made.
bool MakeOwnerOnly(const QString& path);

}  // namespace Folders

namespace Files {

std::optional<QByteArray> Read(const QString& path);
// Creates the folder and replaces the file atomically: a reader sees the old or the new bytes.
// What the app writes is the learner's own, so only the owner may read it.
bool Write(const QString& path, const QByteArray& bytes);
// The bytes of the file, which is made of `make()` first when it is missing or `accepts` refuses
// what it holds. Threads and processes that do so at the same time all get the same bytes, made
// once.
QByteArray ReadOrMake(const QString& path, const std::function<bool(const QByteArray&)>& accepts,
                      const std::function<QByteArray()>& make);
// Opens a file to be written bit by bit and committed, owner-only like the others.
bool OpenOwnerOnly(QSaveFile& file);

// A built-in resource such as "Language/ENGXmlFile.xml"; empty when there is none.
QByteArray ReadBuiltIn(const QString& path);

}  // namespace Files
}  // namespace velomar
