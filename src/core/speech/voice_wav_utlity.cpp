/*
 * Saves clips as WAV files in the persistent folder and cuts the quiet ends off recordings. Both
 * TrimSilence forms work on a copy of the samples, so the caller's clip stays unchanged.
 */
#include "core/speech/voice_wav_utlity.h"

#include <QDebug>
#include <QDir>

#include "platform/storage/files.h"

namespace velomar::VoiceWavUtlity {

bool Save(QString filename, const AudioClip& clip) {
  if (!filename.endsWith(".wav", Qt::CaseInsensitive)) filename += ".wav";
  const QString path = QDir(Folders::Persistent()).filePath(filename);
  qDebug().noquote() << "Saving audio clip too:" << path;
  return SaveWav(path, clip);
}

Clip TrimSilence(const AudioClip& clip, float min) {
  return TrimSilence(clip.samples, min, clip.frequency);
}

Clip TrimSilence(std::vector<float> samples, float min, int hz) {
  const auto is_loud = [min](float sample) { return std::abs(sample) > min; };
  const ptrdiff_t margin = hz / 10;
  const size_t length_before = samples.size();

  const ptrdiff_t first = std::ranges::find_if(samples, is_loud) - samples.begin();
  samples.erase(samples.begin(), samples.begin() + std::max<ptrdiff_t>(first - margin, 0));
  ptrdiff_t last = std::ssize(samples) - 1;
  while (last > 0 && !is_loud(samples[last])) --last;
  // `last` counts from the new start, since the front is cut already. At 100 Hz the margin is 10:
  // with samples 30 to 50 of 100 loud, 20 go in front, `last` is 30 and 40 stay. For empty input
  // `last` is -1, and the outer max keeps the size at 0.
  samples.resize(std::max<ptrdiff_t>(std::min(last + margin, std::ssize(samples) - 1), 0));

  if (samples.empty()) {
    qDebug("Clip trimmed to 0 length");
    return {};
  }
  qDebug("Clip trimmed to: %zu/%zu", length_before, samples.size());
  return std::make_shared<AudioClip>(AudioClip{"TempClip", hz, std::move(samples)});
}

}  // namespace velomar::VoiceWavUtlity
