/*
 * Turns the body of a request into a flat map from field names to text, and checks that text when
 * an endpoint asks for a field. The constructor runs a SAX parse in which FieldReader writes
 * straight into the request's map, so no tree of the document is built. Numbers are kept as text
 * and become integers in WholeNumber. Whatever does not fit ends in a Refusal.
 */
#include "server/api/request.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "server/api/wording.h"

namespace velomar::server {

std::int64_t WholeNumber(std::string_view text, const std::string& what, std::int64_t least,
                         std::int64_t most) {
  std::int64_t number = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // from_chars accepts no leading space or plus sign and reports an empty text or a number beyond
  // 64 bits as an error. The test of `stop` refuses leftovers: "12a" stops at the letter and "3.0"
  // at the point.
  if (error != std::errc() || stop != end || number < least || number > most) {
    throw Refusal(Status::BadRequest, what + " must be a whole number from " +
                                          std::to_string(least) + " to " + std::to_string(most));
  }
  return number;
}

namespace {

// Takes the strings and numbers of the top object, skipping nested values. Stopping at the first
// level too deep keeps a body of nothing but brackets from costing more than its own bytes.
class FieldReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  static constexpr int kDeepest = 8;

  explicit FieldReader(std::map<std::string, std::string>& fields) : fields_(fields) {}

  bool is_object() const { return is_object_; }
  bool too_deep() const { return too_deep_; }

  bool null() override { return Skip(); }
  bool boolean(bool) override { return Skip(); }
  bool number_integer(number_integer_t value) override { return Take(std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Take(std::to_string(value)); }
  bool number_float(number_float_t value, const string_t&) override {
    // A float keeps its point, so 3.0 is stored as "3.0" and WholeNumber later refuses it.
    return Take(nlohmann::json(value).dump());
  }
  bool string(string_t& value) override { return Take(std::move(value)); }
  bool binary(binary_t&) override { return Skip(); }
  bool start_object(std::size_t) override {
    if (depth_ == 0) is_object_ = true;
    return Enter();
  }
  bool key(string_t& name) override {
    key_ = std::move(name);
    return true;
  }
  bool end_object() override { return Leave(); }
  bool start_array(std::size_t) override { return Enter(); }
  bool end_array() override { return Leave(); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    is_object_ = false;
    return false;
  }

 private:
  bool Take(std::string value) {
    // Depth 1 is the inside of the outermost value. A repeated key keeps its last value. Elements
    // of a top-level array land here too, under an empty key, but the constructor then refuses the
    // body.
    if (depth_ == 1) fields_.insert_or_assign(key_, std::move(value));
    return Skip();
  }
  bool Skip() {
    if (depth_ == 0) is_object_ = false;
    return true;
  }
  bool Enter() {
    // The eighth nested bracket is still accepted; the ninth makes this return false, which stops
    // the parser.
    too_deep_ = ++depth_ > kDeepest;
    return !too_deep_;
  }
  bool Leave() {
    --depth_;
    return true;
  }

  std::map<std::string, std::string>& fields_;
  std::string key_;
  int depth_ = 0;
  bool is_object_ = false;
  bool too_deep_ = false;
};

}  // namespace

Request::Request(std::string_view body) {
  FieldReader reader(fields_);
  const bool parsed = nlohmann::json::sax_parse(body, &reader);
  // Stopping at the depth limit also makes `parsed` false, so this test has to come first to give
  // its own message.
  if (reader.too_deep()) throw Refusal(Status::BadRequest, "the body is nested too deeply");
  if (!parsed || !reader.is_object()) {
    throw Refusal(Status::BadRequest, "the body is not a JSON object");
  }
}

const std::string& Request::Text(const std::string& field) const {
  if (!Has(field)) throw Refusal(Status::BadRequest, field + " is missing");
  return fields_.at(field);
}

const std::string& Request::Text(const std::string& field, std::size_t shortest,
                                 std::size_t longest) const {
  const std::string& text = Text(field);
  const std::size_t length = Utf16Length(Trimmed(text));
  if (length < shortest || length > longest) {
    throw Refusal(Status::BadRequest, field + " must have " + std::to_string(shortest) + " to " +
                                          std::to_string(longest) + " characters");
  }
  // The caller gets the field as it was sent, not the trimmed text that was measured.
  return text;
}

}  // namespace velomar::server
