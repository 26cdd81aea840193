/*
 * Builds one table of texts from all the files read and writes it out again one edition at a time.
 * Read holds a single open text: a heading stores the one before it, and the end of the contents
 * stores the last. Faults are gathered rather than thrown, so reading goes on past them.
 * LanguageFile never looks at the faults, so a caller has to check them before it uses the result.
 */
#include "catalogue.h"

#include <QRegularExpression>
#include <QXmlStreamWriter>
#include <algorithm>
#include <optional>

namespace velomar::texts {
namespace {

bool IsEdition(const QString& key) {
  return std::ranges::any_of(kEditions, [&](const Edition& edition) { return key == edition.key; });
}

// A value that merely starts and ends with a quotation, like "A" or "B", is not a quoted one.
QString Decoded(QString value) {
  // Further quotation marks may stand inside the outer pair only if a blank lies just within one
  // end of it: " say "hi"" loses its outer marks and keeps the inner ones.
  static const QRegularExpression kQuoted(R"re(^"([^"]*|\s.*|.*\s)"$)re");
  if (const auto quoted = kQuoted.match(value); quoted.hasMatch()) value = quoted.captured(1);
  return value.replace("\\n", "\n");
}

}  // namespace

void Catalogue::Read(const QString& file_name, const QString& contents) {
  static const QRegularExpression kHeading(R"(^\[(.+)\]$)");
  static const QRegularExpression kWording(R"(^(\w+)\s*=\s*(.*)$)");

  std::optional<Text> text;
  int line_number = 0;
  for (const QString& raw_line : contents.split('\n')) {
    const QString place = file_name + ':' + QString::number(++line_number);
    const QString line = raw_line.trimmed();
    if (line.isEmpty() || line.startsWith('#')) continue;

    if (const auto heading = kHeading.match(line); heading.hasMatch()) {
      if (text) Add(*text);
      text = Text{.id = heading.captured(1), .place = place};
    } else if (const auto wording = kWording.match(line); wording.hasMatch() && text) {
      AddWording(*text, wording.captured(1), wording.captured(2), place);
    } else {
      Report(place, text ? "expected [id] or edition = text" : "expected [id]");
    }
  }
  if (text) Add(*text);
}

QByteArray Catalogue::LanguageFile(const Edition& edition) const {
  QByteArray file;
  QXmlStreamWriter xml(&file);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement("language");
  for (const auto& [id, text] : texts_) {
    xml.writeStartElement("data");
    xml.writeAttribute("id", id);
    // A text without this edition would be written as an empty element, as value() then gives an
    // empty string.
    xml.writeCharacters(text.wordings.value(edition.key));
    xml.writeEndElement();
  }
  xml.writeEndDocument();
  return file;
}

void Catalogue::AddWording(Text& text, const QString& key, const QString& value,
                           const QString& place) {
  if (!IsEdition(key)) return Report(place, "there is no edition " + key);
  // The first wording stays; the second is only reported.
  if (text.wordings.contains(key)) return Report(place, text.id + " has a second text for " + key);
  // The empty value is stored all the same, so that Add does not report the edition as missing
  // too.
  if (value.isEmpty()) Report(place, "write an empty text as \"\"");
  text.wordings[key] = Decoded(value);
}

void Catalogue::Add(const Text& text) {
  for (const Edition& edition : kEditions) {
    if (!text.wordings.contains(edition.key)) {
      Report(text.place, text.id + " has no text for " + edition.key);
    }
  }
  // try_emplace leaves an existing text untouched, so its place can be named in the report.
  if (const auto [first, is_new] = texts_.try_emplace(text.id, text); !is_new) {
    Report(text.place, text.id + " is already defined at " + first->second.place);
  }
}

void Catalogue::Report(const QString& place, const QString& reason) {
  faults_.append(place + ": error: " + reason);
}

}  // namespace velomar::texts
