// The app's two folders, and whole-file reading and writing.
#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace velomar {
namespace Folders {

// Neither path ends in a slash.
QString Persistent();
QString TemporaryCache();

}  // namespace Folders

namespace Files {

enum class Access { Default, OwnerOnly };

std::optional<QByteArray> Read(const QString& path);
// Creates the folder and replaces the file atomically: a reader sees the old or the new bytes.
bool Write(const QString& path, const QByteArray& bytes, Access access = Access::Default);

// A built-in resource such as "Language/ENGXmlFile.xml"; empty when there is none.
QByteArray ReadBuiltIn(const QString& path);

}  // namespace Files
}  // namespace velomar
