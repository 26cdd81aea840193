/*
 * Turns a WAV header into the reason for refusing a recording, or into nothing when it may be
 * heard.
 */
#include "server/speech/take.h"

#include "server/speech/sound.h"

namespace velomar::server {

std::optional<std::string> WhyNotHeard(std::string_view wav) {
  const std::optional<WavHeader> header = ReadWavHeader(wav);
  if (!header) return "the body is not a WAV file";
  if (header->encoding != WavHeader::kPcm) return "the take is not PCM: no other encoding is heard";
  if (!IsReadable(*header)) return "the take's sample size, rate or channels are not heard";
  // IsReadable has already ruled out a rate of 0, for which Seconds gives 0. Exactly 20 seconds
  // still passes.
  if (header->Seconds() > kLongestTakeSeconds) {
    return "the take is longer than " + std::to_string(static_cast<int>(kLongestTakeSeconds)) +
           " seconds";
  }
  return std::nullopt;
}

}  // namespace velomar::server
