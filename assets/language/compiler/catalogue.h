// Reads the *.texts files, in which the three editions of each text stand side by side, and
// writes the language file of an edition.
//
//   # A comment takes a line of its own.
//   [Shop_Price]
//   en = "Price: "
//   jp = 価格：
//   vn = "Giá: "
//
// "\n" is a line break. Double quotes around a value keep its outer blanks, or let it be empty.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <map>

namespace velomar::texts {

struct Edition {
  const char* key;
  const char* language_file;
};

inline constexpr std::array kEditions = {Edition{"en", "ENGXmlFile.xml"},
                                         Edition{"jp", "JPNXmlFile.xml"},
                                         Edition{"vn", "VETXmlFile.xml"}};

class Catalogue {
 public:
  // Adds the texts of one file, whose name is only used to report faults.
  void Read(const QString& file_name, const QString& contents);

  // What is wrong in the files read so far, each as "file:line: error: reason".
  const QStringList& Faults() const { return faults_; }

  QByteArray LanguageFile(const Edition& edition) const;

 private:
  struct Text {
    QString id;
    QString place;
    QMap<QString, QString> wordings;  // By edition key.
  };

  void AddWording(Text& text, const QString& key, const QString& value, const QString& place);
  void Add(const Text& text);
  void Report(const QString& place, const QString& reason);

  std::map<QString, Text> texts_;
  QStringList faults_;
};

}  // namespace velomar::texts
