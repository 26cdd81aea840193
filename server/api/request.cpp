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
  if (error != std::errc() || stop != end || number < least || number > most) {
    throw Refusal(Status::BadRequest, what + " must be a whole number from " +
                                          std::to_string(least) + " to " + std::to_string(most));
  }
  return number;
}

Request::Request(std::string_view body) {
  const auto object = nlohmann::json::parse(body, nullptr, /*allow_exceptions=*/false);
  if (!object.is_object()) throw Refusal(Status::BadRequest, "the body is not a JSON object");
  for (const auto& [field, value] : object.items()) {
    if (value.is_string()) fields_.emplace(field, value.get<std::string>());
    if (value.is_number()) fields_.emplace(field, value.dump());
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
  return text;
}

}  // namespace velomar::server
