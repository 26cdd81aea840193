// The files that the content build has made.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace velomar::server {

// Empty when the file is missing.
inline std::string ContentFile(const std::string& name) {
  std::ifstream file(std::filesystem::path(CONTENT_DIR) / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace velomar::server
