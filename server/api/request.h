// The fields of a request, and the ways of turning one down.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velomar::server {

enum class Status {
  Ok = 200,
  BadRequest = 400,
  Unauthorized = 401,
  Forbidden = 403,
  NotFound = 404,
  TooLong = 413,
  TooManyTries = 429,
  ServerError = 500,
};

// Ends a request without any change to the store.
class Refusal : public std::runtime_error {
 public:
  Refusal(Status status, const std::string& message) : runtime_error(message), status_(status) {}

  // An outcome that the endpoint has a code for, and the app a message.
  Refusal(std::string_view code, const std::string& message)
      : runtime_error(message), status_(Status::Ok), result_(code) {}

  Status status() const { return status_; }
  const std::string& result() const { return result_; }

 private:
  Status status_;
  std::string result_ = "ERROR";
};

// The thing that a look-up found, or a refusal that names `what`.
template <class Lookup>
decltype(auto) Found(Lookup lookup, const std::string& what) {
  if (!lookup) throw Refusal(Status::NotFound, "no such " + what);
  if constexpr (std::is_pointer_v<Lookup>) {
    return *lookup;
  } else {
    return typename Lookup::value_type(*std::move(lookup));
  }
}

inline constexpr std::int64_t kLargestNumber = std::numeric_limits<std::int32_t>::max();

// The whole text as a decimal integer, or a refusal that names `what`.
std::int64_t WholeNumber(std::string_view text, const std::string& what, std::int64_t least = 0,
                         std::int64_t most = kLargestNumber);

// Numbers arrive as JSON numbers at some endpoints and as strings at others; both read alike.
// Every member throws a Refusal when the body or the field is not what it should be. The body is a
// flat object: nested values are skipped, and a body nested deeper than a few levels is refused
// as soon as the parser reaches that depth.
class Request {
 public:
  explicit Request(std::string_view body);

  bool Has(const std::string& field) const { return fields_.contains(field); }
  const std::string& Text(const std::string& field) const;

  // The length is that of the trimmed text, counted as the app counts it.
  const std::string& Text(const std::string& field, std::size_t shortest,
                          std::size_t longest) const;

  std::int64_t Number(const std::string& field, std::int64_t least = 0,
                      std::int64_t most = kLargestNumber) const {
    return WholeNumber(Text(field), field, least, most);
  }

  // What the field's text stands for among `choices`.
  template <class T>
  T Choice(const std::string& field, const std::map<std::string, T>& choices) const {
    const auto choice = choices.find(Text(field));
    if (choice == choices.end()) throw Refusal(Status::BadRequest, field + " has an unknown value");
    return choice->second;
  }

 private:
  std::map<std::string, std::string> fields_;
};

}  // namespace velomar::server
