/*
 * Keeps the preferences in memory as one JSON object, which is read from disk when the Store is
 * built and written back whole. Changes only mark the store as changed. Save writes when that mark
 * is set and no transaction is open, and the end of the outermost transaction saves what has
 * gathered.
 */
#include "platform/storage/prefs.h"

#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/scene/run_wide.h"
#include "platform/storage/files.h"

namespace velomar::Prefs {
namespace {

void MoveAside(const QString& path, const QString& why) {
  const QString aside =
      path + ".unreadable-" + QString::number(QDateTime::currentMSecsSinceEpoch());
  if (QFile::rename(path, aside)) {
    qWarning().noquote() << "The preferences were set aside as" << aside << "because" << why;
  } else {
    qWarning().noquote() << "The preferences at" << path << "cannot be read, because" << why;
  }
}

struct Store {
  Store() {
    if (!QFile::exists(path)) return;
    // A file that cannot be read counts as empty bytes, which are no JSON object either, so it is
    // moved aside and the next save does not replace it.
    const auto document = QJsonDocument::fromJson(Files::Read(path).value_or(QByteArray()));
    if (document.isObject()) {
      values = document.object();
    } else {
      MoveAside(path, "they are not a JSON object");
    }
  }

  QString path = Folders::Persistent() + "/preferences.json";
  QJsonObject values;
  bool changed = false;
  int open_transactions = 0;
};
constinit RunWide<Store> kStore;

}  // namespace

QString Get(const QString& key) { return kStore->values.value(key).toString(); }

void Set(const QString& key, const QString& value) {
  // An absent key gives Undefined, which differs from empty text, so a first Set to "" is still
  // stored.
  if (kStore->values.value(key) == value) return;
  kStore->values.insert(key, value);
  kStore->changed = true;
}

// Taking an absent key gives Undefined, so removing nothing causes no write.
void Remove(const QString& key) { kStore->changed |= !kStore->values.take(key).isUndefined(); }

void SetAside(const QString& why) {
  if (QFile::exists(kStore->path)) MoveAside(kStore->path, why);
  kStore->values = {};
  kStore->changed = false;
}

void DeleteAll() {
  kStore->values = {};
  kStore->changed = true;
}

QStringList Keys() { return kStore->values.keys(); }

void Save() {
  // The open transaction is tested first: the mark is then left untouched and survives until the
  // transaction ends.
  if (kStore->open_transactions > 0 || !std::exchange(kStore->changed, false)) return;
  if (!Files::Write(kStore->path, QJsonDocument(kStore->values).toJson())) {
    qWarning() << "Cannot save the preferences to" << kStore->path;
  }
}

Transaction::Transaction() { ++kStore->open_transactions; }

Transaction::~Transaction() {
  // The count drops before Save looks at it. With two nested transactions the inner end leaves 1
  // and writes nothing; the outer one leaves 0 and writes.
  --kStore->open_transactions;
  Save();
}

}  // namespace velomar::Prefs
