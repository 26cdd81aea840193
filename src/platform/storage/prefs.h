// The device's persistent map from key text to value text.
#pragma once

#include <QStringList>

namespace velomar::Prefs {

// Empty for a key that was never written.
QString Get(const QString& key);
void Set(const QString& key, const QString& value);
void Remove(const QString& key);
void DeleteAll();
QStringList Keys();

// Makes the changes durable now; otherwise they are saved when the frame ends.
void Save();

// Holds saves back while it exists, so that a group of changes is stored whole or not at all.
class Transaction {
 public:
  Transaction();
  ~Transaction();
  Q_DISABLE_COPY_MOVE(Transaction)
};

}  // namespace velomar::Prefs
