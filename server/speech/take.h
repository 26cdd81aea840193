// Which recordings the speech service listens to: PCM WAV files no longer than a take can be. The
// header alone decides, so a refused file costs no decoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace velomar::server {

// The app's takes end before eleven seconds, and its capture holds twenty at most; the recogniser
// listens to twelve seconds of voice at most, with the pauses around it besides.
constexpr double kLongestTakeSeconds = 20;

// Why a recording is not listened to, or nothing when it is.
std::optional<std::string> WhyNotHeard(std::string_view wav);

}  // namespace velomar::server
