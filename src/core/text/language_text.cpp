/*
 * Looks up the app's texts by id in two tables parsed from XML, which all functions here share
 * through kTexts. The built-in table is filled when Texts is made and serves GetBuiltText at once.
 * GetDisplayText finds nothing until SetLanguage has chosen the downloaded table or the built-in
 * one.
 */
#include "core/text/language_text.h"

#include "core/media/media_cache.h"
#include "core/settings/app_const.h"
#include "platform/storage/files.h"
#include "platform/storage/xml.h"

namespace velomar::LanguageText {
namespace {

using Table = QHash<QString, QString>;

// Empty for a document that does not parse. Of two entries with one id the first holds.
Table Parse(const QByteArray& document) {
  Table table;
  for (const Xml::Entry& entry :
       Xml::ElementsNamed(document, "data").value_or(std::vector<Xml::Entry>())) {
    const QString id = entry.attributes.value("id");
    if (!id.isEmpty() && !table.contains(id)) table.insert(id, entry.text);
  }
  return table;
}

struct Texts {
  Table built_in = Parse(Files::ReadBuiltIn(AppConst->GetLanguageResource() + ".xml"));
  Table LocalLaunageDictionay;
};
constinit RunWide<Texts> kTexts;

}  // namespace

void SetLanguage() {
  if (IsSetup()) return;
  const auto cached = Files::Read(MediaCache::PathOf(AppConst->GetLanguageFileName()));
  const Table downloaded = Parse(cached.value_or(QByteArray()));
  // A missing file and one that does not parse both arrive here as an empty table. If the built-in
  // table is empty too, IsSetup stays false and a later call tries again.
  kTexts->LocalLaunageDictionay = downloaded.isEmpty() ? kTexts->built_in : downloaded;
}

bool IsSetup() { return !kTexts->LocalLaunageDictionay.isEmpty(); }

QString GetDisplayText(const QString& pParms) {
  return kTexts->LocalLaunageDictionay.value(pParms);
}

QString GetBuiltText(const QString& id) { return kTexts->built_in.value(id); }

void ReadBuiltIn() { (void)*kTexts; }

}  // namespace velomar::LanguageText
