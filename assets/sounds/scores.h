// The score of every sound in the app.
#pragma once

#include <string_view>

#include "synthesiser.h"

namespace velomar::sounds {

// Throws std::invalid_argument when no score has this name.
const Score& ScoreNamed(std::string_view name);

}  // namespace velomar::sounds
