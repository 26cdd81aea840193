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

// Moves the stored file out of the way, under a name that says when, and starts empty. What it
// held may be the only copy of an account's key, so it is kept for a rescue by hand; `why` goes
// to the log.
void SetAside(const QString& why);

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
