// The files fetched from the content server, kept under their relative names.
#pragma once

#include <QString>

#include "platform/scene/routine.h"

namespace velomar {
namespace MediaCache {

// The one door for names that come from the server: a name must be relative and hold no "..",
// backslash or control character.
bool IsSafeName(const QString& name);
// Empty for a name that is not safe.
QString PathOf(const QString& name);
QString AddressOf(const QString& name);

// A file shorter than 1536 bytes does not count.
bool Holds(const QString& name);
// Sets `stored` when a whole, successful download has replaced the cached file.
Routine Download(QString name, bool& stored);
void Drop(const QString& name);

}  // namespace MediaCache

namespace CommonUtility {

// Deletes all pictures and voices, own recordings too. The language file stays.
void CacheFileAllClean();
// Deletes the pictures and MP3 voices that are more than 30 days old.
void CacheFileClean();

}  // namespace CommonUtility
}  // namespace velomar
