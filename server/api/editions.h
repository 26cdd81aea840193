// The editions of the app. Each has its own base address, which picks the language of the texts.
#pragma once

#include <array>
#include <string>

#include "server/course/text.h"

namespace velomar::server {

inline std::string BasePath(Language language) {
  return std::array{"/en", "/jp", "/vn"}[static_cast<std::size_t>(language)];
}

inline std::string HomePagePath(Language language) { return BasePath(language) + "/home"; }

}  // namespace velomar::server
