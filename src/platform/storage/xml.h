// A reader for XML documents that never resolves external entities.
#pragma once

#include <QHash>
#include <QString>
#include <optional>
#include <vector>

namespace velomar::Xml {

struct Entry {
  QHash<QString, QString> attributes;
  // The text of the element and of everything inside it, joined.
  QString text;
};

// Every element named `name`, at any depth, in document order; nothing for a malformed document.
std::optional<std::vector<Entry>> ElementsNamed(const QByteArray& document, const QString& name);

}  // namespace velomar::Xml
