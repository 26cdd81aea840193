#include "core/settings/settings.h"

#include <algorithm>

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSettings>

#include "core/settings/app_const.h"
#include "platform/storage/files.h"

namespace velomar::Settings {
namespace {

struct Values : QHash<QString, QString> {};
constinit RunWide<Values> kValues;

void ReadFile(const QString& path, const QString& edition) {
  QSettings file(path, QSettings::IniFormat);
  for (const QString& section : {QString("all"), edition}) {
    file.beginGroup(section);
    for (const QString& key : file.childKeys()) kValues->insert(key, file.value(key).toString());
    file.endGroup();
  }
}

QString RandomRun(char first, char last) {
  constexpr int kLength = 8;
  QString text;
  while (text.size() < kLength) text += QChar(QRandomGenerator::system()->bounded(first, last + 1));
  return text;
}

constexpr char kCipherFile[] = "/cipher.ini";
constexpr const char* kCipherKeys[] = {"cipher_password", "cipher_salt"};

// The file's `key=value` lines.
QHash<QString, QString> LinesOf(const QByteArray& file) {
  QHash<QString, QString> values;
  for (const QByteArray& line : file.split('\n')) {
    if (const qsizetype equals = line.indexOf('='); equals > 0 && !line.startsWith(';')) {
      values.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
  }
  return values;
}

// The cipher's password and salt belong to the data that they encipher, so they live beside it, in
// a file that nobody edits, and not in the settings file that people copy and replace. A file from
// before kept them in the settings file; those are taken over once. Two first starts at once
// agree on the ones that the first of them made.
void LoadCipherSecrets() {
  const QString path = Folders::Persistent() + kCipherFile;
  const auto is_whole = [](const QByteArray& file) {
    const QHash<QString, QString> kept = LinesOf(file);
    return std::ranges::none_of(kCipherKeys,
                                [&](const char* key) { return kept.value(key).isEmpty(); });
  };
  const auto make = [&] {
    if (QFileInfo::exists(path)) {
      qWarning().noquote() << path << "lacks the cipher's password or salt; new ones are made";
    }
    // Those of an earlier settings file, or new ones.
    const auto kept_or = [](const QString& key, const QString& made) {
      return kValues->value(key).isEmpty() ? made : kValues->value(key);
    };
    const QHash<QString, QString> made = {
        {"cipher_password", kept_or("cipher_password", RandomRun('a', 'z'))},
        {"cipher_salt", kept_or("cipher_salt", RandomRun('a', 'z') + RandomRun('0', '9'))}};
    QByteArray file = "; Made by the app: the cipher of its stored preferences. Do not edit.\n";
    for (const char* key : kCipherKeys) file += key + ('=' + made.value(key).toUtf8()) + '\n';
    return file;
  };
  const QHash<QString, QString> kept = LinesOf(Files::ReadOrMake(path, is_whole, make));
  for (const char* key : kCipherKeys) kValues->insert(key, kept.value(key));
}

}  // namespace

void Load(const QString& path, const QString& edition, const QString& local_server) {
  kValues->clear();
  ReadFile(":/settings.example.ini", edition);
  ReadFile(path, edition);
  LoadCipherSecrets();
  if (!local_server.isEmpty()) {
    kValues->insert("app_server", local_server + '/' + edition);
    kValues->insert("development_server", local_server + '/' + edition);
    kValues->insert("content_server", local_server + "/content/");
    kValues->insert("speech_service", local_server);
    kValues->insert("video_service", local_server);
  }
  AppConst->BUILDER_ID = edition + ".quorbex.velomar";
  AppConst->RUN_MODE = Get("run_mode");
  AppConst->GOOLE_SPEECH_TO_TEXT_KEY = Get("speech_to_text_key");
  AppConst->GOOLE_TEXT_TO_SPEECH_KEY = Get("text_to_speech_key");
}

QString Get(const QString& key) {
  return AppConst->HasKnownEdition() ? kValues->value(key) : QString();
}

}  // namespace velomar::Settings
