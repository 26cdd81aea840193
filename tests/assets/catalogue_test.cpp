/*
 * Checks the catalogue that turns written texts into language files, one per edition. Small
 * sources are read from strings, and the produced XML is parsed again, so the tests compare what a
 * reader of the file gets. The last test opens the files built into the app.
 */
#include "assets/language/compiler/catalogue.h"

#include <gmock/gmock.h>

#include <QFile>
#include <QXmlStreamReader>

namespace velomar::texts {
namespace {

// Collects the text of each data element under its id; an id that occurs twice keeps the later
// text.
QMap<QString, QString> EntriesOf(const QByteArray& language_file) {
  QMap<QString, QString> entries;
  QXmlStreamReader xml(language_file);
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"data") continue;
    const QString id = xml.attributes().value("id").toString();
    entries[id] = xml.readElementText();
  }
  // EXPECT is used because ASSERT cannot stand in a function that returns a value.
  EXPECT_FALSE(xml.hasError());
  return entries;
}

TEST(TextCatalogue, ValuesReachTheLanguageFileAsMeant) {
  // One outer pair of quotes is dropped and protects the blanks inside it, but "A" or "B" keeps
  // its quotes because they do not form one pair.
  const std::pair<QString, std::string> cases[] = {
      {R"(One\nTwo)", "One\nTwo"},
      {R"(" days ")", " days "},
      {R"("")", ""},
      {R"("A" or "B")", R"("A" or "B")"},
      {R"("Tap "OK" ")", R"(Tap "OK" )"},
      {"<b>Q&A</b> = #1", "<b>Q&A</b> = #1"},
      {"한글 かな Việt", "한글 かな Việt"},
  };
  for (const auto& [written, meant] : cases) {
    Catalogue catalogue;
    catalogue.Read("a.texts", "# Comment\n[Id]\nen = other\njp = " + written + "\nvn = other");
    EXPECT_TRUE(catalogue.Faults().isEmpty());
    // The fallback "?" tells a missing entry from one whose text is empty.
    EXPECT_EQ(EntriesOf(catalogue.LanguageFile(kEditions[1])).value("Id", "?").toStdString(),
              meant);
  }
}

TEST(TextCatalogue, FaultsNameTheirFileAndLine) {
  const std::pair<QString, std::string> cases[] = {
      {"\n[A]\nen = a\njp = a\nvn = a", "b.texts:2: error: A is already defined at a.texts:1"},
      {"[B]\nen = b\nvn = b", "b.texts:1: error: B has no text for jp"},
      {"[B]\nen = b\njp = b\nvn = b\nen = c", "b.texts:5: error: B has a second text for en"},
      {"[B]\nen = b\njp = b\nvn = b\nvi = b", "b.texts:5: error: there is no edition vi"},
      {"[B]\nen = b\njp =\nvn = b", "b.texts:3: error: write an empty text as \"\""},
      {"[B]\nen = b\nmore\njp = b\nvn = b", "b.texts:3: error: expected [id] or edition = text"},
      {"en = b", "b.texts:1: error: expected [id]"},
  };
  for (const auto& [contents, fault] : cases) {
    Catalogue catalogue;
    catalogue.Read("a.texts", "[A]\nen = a\njp = a\nvn = a\n");
    catalogue.Read("b.texts", contents);
    // Joining the faults also proves that there is exactly one: an empty jp line must not be
    // reported as a missing text as well.
    EXPECT_EQ(catalogue.Faults().join('\n').toStdString(), fault);
  }
}

TEST(TextCatalogue, EveryEditionIsBuiltIntoTheApp) {
  for (const Edition& edition : kEditions) {
    QFile file(QString(":/Language/") + edition.language_file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << edition.key;
    EXPECT_TRUE(EntriesOf(file.readAll()).contains("Common_OK")) << edition.key;
  }
}

}  // namespace
}  // namespace velomar::texts
