// The settings file: addresses, ids and keys. settings.example.ini lists them with their defaults.
#pragma once

#include <QString>

namespace velomar::Settings {

// Reads the file, for the edition "en", "jp" or "vn", and fixes that edition for the run. A
// `local_server` address takes the place of all service addresses.
void Load(const QString& path, const QString& edition, const QString& local_server);

// Empty for an unknown key, and for every key in an unknown edition.
QString Get(const QString& key);

}  // namespace velomar::Settings
