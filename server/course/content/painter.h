// The pictures of the lessons: square PNG files on a transparent ground.
#pragma once

#include <string>

namespace velomar::server {

// Both need a QGuiApplication and throw std::runtime_error when their font is not installed.
std::string PaintEmoji(const std::string& emoji);
std::string PaintTile(const std::string& text);

}  // namespace velomar::server
