// The learners' languages, and a text written in each of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace velomar::server {

enum class Language { English, Japanese, Vietnamese };

inline constexpr std::array kLanguages = {Language::English, Language::Japanese,
                                          Language::Vietnamese};

// "en", "ja" or "vi".
constexpr std::string_view CodeOf(Language language) {
  return std::array{"en", "ja", "vi"}[static_cast<size_t>(language)];
}

class Text {
 public:
  Text() = default;

  // The same in every language, as Korean is.
  explicit Text(const std::string& text) : versions_{text, text, text} {}

  // Asks `write(language)` for each version.
  static Text Written(auto write) {
    Text text;
    for (const Language language : kLanguages) text[language] = write(language);
    return text;
  }

  std::string& operator[](Language language) { return versions_[static_cast<size_t>(language)]; }
  const std::string& operator[](Language language) const {
    return versions_[static_cast<size_t>(language)];
  }

 private:
  std::array<std::string, kLanguages.size()> versions_;
};

}  // namespace velomar::server
