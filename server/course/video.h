// Lesson videos: web pages that animate and speak the phrases of a video slide.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "server/course/course.h"

namespace velomar::server {

// The link that a video slide carries. The app drops its first 17 characters to get the video's id.
std::string VideoLink(const Page& page, Language language);

// The HTML of the video `id`, or nothing when there is no such video. It fetches its voices and
// pictures from `content_path`, which ends in "/".
std::optional<std::string> VideoPage(const Course& course, std::string_view id,
                                     std::string_view content_path);

}  // namespace velomar::server
