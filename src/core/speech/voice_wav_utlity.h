// Saving recordings and trimming the silence around them.
#pragma once

#include "platform/audio/audio_clip.h"

namespace velomar::VoiceWavUtlity {

// Writes into the persistent data folder, adding ".wav" to a name without it.
bool Save(QString filename, const AudioClip& clip);

// Keeps what is louder than `min`, with 0.1 s around it; empty when nothing is left.
Clip TrimSilence(const AudioClip& clip, float min);
Clip TrimSilence(std::vector<float> samples, float min, int hz);

}  // namespace velomar::VoiceWavUtlity
