#include "core/settings/settings.h"

#include <QDebug>
#include <QHash>
#include <QRandomGenerator>
#include <QSettings>

#include "core/settings/app_const.h"
#include "platform/storage/files.h"

namespace velomar::Settings {
namespace {

struct Values : QHash<QString, QString> {};
constexpr RunWide<Values> kValues;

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

// Appended by hand, because QSettings would drop the comments of a file that someone wrote.
void EnsureCipherSecrets(const QString& path) {
  QString added;
  const auto ensure = [&](const QString& key, const QString& made) {
    if (!kValues->value(key).isEmpty()) return;
    kValues->insert(key, made);
    added += key + '=' + made + '\n';
  };
  ensure("cipher_password", RandomRun('a', 'z'));
  ensure("cipher_salt", RandomRun('a', 'z') + RandomRun('0', '9'));
  if (added.isEmpty()) return;
  const QByteArray file = Files::Read(path).value_or(QByteArray()) + "\n[all]\n" + added.toUtf8();
  if (!Files::Write(path, file, Files::Access::OwnerOnly)) qWarning() << "Cannot write" << path;
}

}  // namespace

void Load(const QString& path, const QString& edition, const QString& local_server) {
  kValues->clear();
  ReadFile(":/settings.example.ini", edition);
  ReadFile(path, edition);
  EnsureCipherSecrets(path);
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
