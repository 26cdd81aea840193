/*
 * Wraps an ordered nlohmann JSON value behind a shared pointer, so that the library stays out of
 * the header. A record holds either an object or, after a failed Parse, null. Readers go through
 * FieldOf and test the type before converting, which is how a wrong type becomes a default and not
 * an exception. Set and Append copy what they are given into the shared value.
 */
#include "platform/storage/record.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace velomar {

struct Record::Json {
  nlohmann::ordered_json value;
};

namespace {

using nlohmann::ordered_json;

// Copying and printing recurse, so depth is bounded where text comes in.
constexpr int kDeepestNesting = 64;

// The library's find gives end() for a value that is no object, so this works on a null record
// too. The shared null stands for an absent field and fails the type tests of the callers.
const ordered_json& FieldOf(const ordered_json& object, const char* key) {
  static const ordered_json missing;
  const auto field = object.find(key);
  return field == object.end() ? missing : *field;
}

template <typename Integer>
Integer WholeOf(const ordered_json& value) {
  if (!value.is_number()) return 0;
  const auto real = value.get<double>();
  // For int the bound is 2^31, so 3000000000 reads as 0 and is never converted out of range. The
  // negated comparison also refuses NaN.
  if (!(std::abs(real) < std::ldexp(1.0, std::numeric_limits<Integer>::digits))) return 0;
  // The double served for the range test alone. Reading the stored number again keeps the digits
  // of large ids, such as 9007199254740993, which a double would round.
  return value.get<Integer>();
}

}  // namespace

Record::Value::Value(const QString& text) : json_(new Json{text.toStdString()}) {}
Record::Value::Value(qint64 number) : json_(new Json{number}) {}
Record::Value::Value(double number) : json_(new Json{number}) {}
Record::Value::Value(bool flag) : json_(new Json{flag}) {}
Record::Value::Value(const std::vector<int>& list) : json_(new Json{list}) {}

Record::Value::Value(const std::vector<Record>& list) {
  Json array{ordered_json::array()};
  // The fields are copied here, so a later change to a listed record does not reach the array.
  for (const Record& record : list) array.value.push_back(record.json_->value);
  json_ = std::make_shared<Json>(std::move(array));
}

Record::Value::Value(const QStringList& list) {
  Json array{ordered_json::array()};
  for (const QString& text : list) array.value.push_back(text.toStdString());
  json_ = std::make_shared<Json>(std::move(array));
}

Record::Record(Json json) : json_(std::make_shared<Json>(std::move(json))) {}

Record::Record() : Record(Json{ordered_json::object()}) {}

Record::Record(std::initializer_list<Field> fields) : Record() {
  // A key given twice keeps its first place and takes the last value.
  for (const Field& field : fields) Set(field.key, field.value);
}

Record Record::Parse(const QString& text) {
  bool too_deep = false;
  // Once the depth is exceeded, everything that follows is dropped, so no deep value is built up.
  // The flag is checked again below because dropping parts can still leave a valid outer object.
  const auto keep = [&](int depth, ordered_json::parse_event_t, ordered_json&) {
    too_deep |= depth > kDeepestNesting;
    return !too_deep;
  };
  auto value = ordered_json::parse(text.toStdString(), keep, /*allow_exceptions=*/false);
  // Json() holds null, which is what makes IsObject false.
  return Record(too_deep || !value.is_object() ? Json() : Json{std::move(value)});
}

bool Record::IsObject() const { return json_->value.is_object(); }
// True also for a field that holds null.
bool Record::Has(const char* key) const { return json_->value.contains(key); }
bool Record::HasList(const char* key) const { return FieldOf(json_->value, key).is_array(); }

QString Record::Text(const char* key) const {
  const auto* text = FieldOf(json_->value, key).get_ptr<const std::string*>();
  return text ? QString::fromStdString(*text) : QString();
}

int Record::Number(const char* key) const { return WholeOf<int>(FieldOf(json_->value, key)); }

double Record::Real(const char* key) const {
  const ordered_json& value = FieldOf(json_->value, key);
  return value.is_number() ? value.get<double>() : 0;
}

QString Record::Id(const char* key) const {
  // A missing field gives "0" and not empty text, and so does an id that was sent as a JSON
  // string.
  return QString::number(WholeOf<qint64>(FieldOf(json_->value, key)));
}

bool Record::Flag(const char* key) const {
  const ordered_json& value = FieldOf(json_->value, key);
  // Values of different JSON types are unequal, so the number 1 is not true here, while the text
  // "1" is.
  return value == true || value == "Y" || value == "1";
}

Record Record::Object(const char* key) const {
  const ordered_json& value = FieldOf(json_->value, key);
  return Record(value.is_object() ? Json{value} : Json());
}

std::vector<Record> Record::List(const char* key) const {
  std::vector<Record> records;
  if (!HasList(key)) return records;
  for (const ordered_json& value : FieldOf(json_->value, key)) {
    // An element that is no object still takes its place, so positions match those in the JSON
    // list.
    records.push_back(Record(value.is_object() ? Json{value} : Json()));
  }
  return records;
}

Record& Record::Set(const char* key, const Value& value) {
  // A null record turns into an object here. The assignment copies, so a nested record that is
  // changed afterwards does not change this one.
  json_->value[key] = value.json_->value;
  return *this;
}

Record& Record::Append(const Record& other) {
  // A field that both records have keeps its place here and takes the other's value. The library
  // throws when it is given anything but an object, hence the test.
  if (other.IsObject()) json_->value.update(other.json_->value);
  return *this;
}

QString Record::ToString() const {
  // Bytes that are not valid UTF-8 are replaced, where the library's default would throw.
  return QString::fromStdString(
      json_->value.dump(-1, ' ', false, ordered_json::error_handler_t::replace));
}

}  // namespace velomar
