/*
 * Reads the document as a stream in one pass and collects the attributes and text of the matching
 * elements. Matching elements may lie inside each other, so those still open are kept as a stack.
 */
#include "platform/storage/xml.h"

#include <QXmlStreamReader>

namespace velomar::Xml {

std::optional<std::vector<Entry>> ElementsNamed(const QByteArray& document, const QString& name) {
  std::vector<Entry> entries;
  // Indices, because growing `entries` can move its elements.
  std::vector<size_t> open_entries;
  // Without an entity resolver the reader opens no file and no address.
  QXmlStreamReader reader(document);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isCharacters()) {
      // Text goes to every open entry: for name "a", <a>x<a>y</a></a> gives "xy" and then "y".
      for (const size_t index : open_entries) entries[index].text += reader.text();
    } else if (reader.isStartElement() && reader.name() == name) {
      open_entries.push_back(entries.size());
      Entry& entry = entries.emplace_back();
      for (const QXmlStreamAttribute& attribute : reader.attributes()) {
        entry.attributes.insert(attribute.name().toString(), attribute.value().toString());
      }
    } else if (reader.isEndElement() && reader.name() == name) {
      open_entries.pop_back();
    }
  }
  if (reader.hasError()) return std::nullopt;
  return entries;
}

}  // namespace velomar::Xml
