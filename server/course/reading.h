// Korean written in the learner's own script.
#pragma once

#include <string_view>

#include "server/course/text.h"

namespace velomar::server {

// The reading of a text that Pronounce has respelt: Revised Romanization for English, katakana for
// Japanese and Vietnamese spelling for Vietnamese.
Text ReadingOf(std::string_view sound);

}  // namespace velomar::server
