// A sound in memory, and its way from and to files.
#pragma once

#include <QString>
#include <memory>
#include <vector>

namespace velomar {

// One channel of samples from -1 to 1.
struct AudioClip {
  QString name;
  int frequency = 0;
  std::vector<float> samples;

  double Seconds() const { return double(samples.size()) / frequency; }
  // The value between two samples; 0 past the end.
  float SampleAt(double position) const;
};
using Clip = std::shared_ptr<const AudioClip>;

// A WAV or MP3 file, told apart by content; empty when it does not decode.
Clip LoadClipFile(const QString& path);
// A built-in sound such as "Sound/click"; empty when there is none.
Clip LoadBuiltInClip(const QString& name);

// The same sound at another tempo and the same pitch.
Clip Stretched(const AudioClip& clip, double tempo);
std::vector<float> Resampled(const AudioClip& clip, int frequency);

// Clamps the sample to its range.
qint16 ToPcm16(float sample);
// A RIFF WAVE file with a 44-byte header and 16-bit samples.
QByteArray EncodeWav(const AudioClip& clip);
bool SaveWav(const QString& path, const AudioClip& clip);

}  // namespace velomar
