// A JSON object that keeps its field order and never throws.
#pragma once

#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

namespace velomar {

// Copies of a record share its fields, so a change to a cached row is seen by all who hold it.
// A missing or mistyped field reads as empty, 0 or false.
class Record {
  struct Json;

 public:
  class Value {
   public:
    // NOLINTBEGIN(google-explicit-constructor): fields are written as {"key", value}.
    Value(const QString& text);
    Value(const char* text) : Value(QString(text)) {}
    Value(int number) : Value(qint64{number}) {}
    Value(qint64 number);
    Value(double number);
    Value(bool flag);
    Value(const Record& object) : json_(object.json_) {}
    Value(const std::vector<Record>& list);
    Value(const QStringList& list);
    Value(const std::vector<int>& list);
    // NOLINTEND(google-explicit-constructor)

   private:
    friend class Record;
    std::shared_ptr<const Json> json_;
  };

  struct Field {
    const char* key;
    Value value;
  };

  Record();
  Record(std::initializer_list<Field> fields);
  // Text that is malformed, absurdly nested or no object gives a record that is not IsObject.
  static Record Parse(const QString& text);

  bool IsObject() const;
  bool Has(const char* key) const;
  bool HasList(const char* key) const;

  QString Text(const char* key) const;
  // A fraction is cut off; a number beyond the type's range reads as 0.
  int Number(const char* key) const;
  double Real(const char* key) const;
  // A whole number of any size as decimal text, the form in which ids are passed on.
  QString Id(const char* key) const;
  // True for "Y", "1" and JSON's true.
  bool Flag(const char* key) const;
  // Both give copies. A list element that is no object reads as a record without fields.
  Record Object(const char* key) const;
  std::vector<Record> List(const char* key) const;

  Record& Set(const char* key, const Value& value);
  // Adds the fields of `other` after this record's own.
  Record& Append(const Record& other);

  // Compact JSON text.
  QString ToString() const;

 private:
  explicit Record(Json json);

  std::shared_ptr<Json> json_;
};

// The rows of a reply, in reply order.
using Rows = std::vector<Record>;

}  // namespace velomar
