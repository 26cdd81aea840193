// Finds where a recording holds a voice.
#pragma once

#include <cstdint>
#include <span>

#include "server/speech/sound.h"

namespace velomar::server {

// The stretch that rises above the background, with a short margin. Empty for silence, for a steady
// noise or tone, and for a mere click.
std::span<const int16_t> FindUtterance(const Sound& sound);

}  // namespace velomar::server
