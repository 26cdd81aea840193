/*
 * Reads the built-in sounds as 16-bit samples and checks their loudness and their ends, since a
 * jump there is heard as a click.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>
#include <vector>

namespace velomar {
namespace {

const QString kSounds = ":/sounds/Sound/";
const QString kMusic = "main_sound.wav";

std::vector<int> SamplesOf(const QString& name) {
  constexpr int kHeaderBytes = 44;
  QFile file(kSounds + name);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray bytes = file.readAll();
  std::vector<int> samples;
  // Stops before a lone last byte, which would not make a whole sample.
  for (qsizetype i = kHeaderBytes; i + 1 < bytes.size(); i += 2) {
    samples.push_back(qFromLittleEndian<qint16>(bytes.data() + i));
  }
  return samples;
}

TEST(Sounds, EffectsAreAudibleAndNeitherClipNorClick) {
  QStringList effects = QDir(kSounds).entryList();
  // Music is left out because it need not begin and end at zero.
  ASSERT_TRUE(effects.removeOne(kMusic));
  for (const QString& name : effects) {
    SCOPED_TRACE(name.toStdString());
    const std::vector<int> samples = SamplesOf(name);
    ASSERT_FALSE(samples.empty());
    EXPECT_GT(std::ranges::max(samples), 3000);
    EXPECT_LT(std::ranges::max(samples), 24000);
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
  }
}

TEST(Sounds, MusicRunsOnSmoothlyFromItsEndToItsStart) {
  const std::vector<int> music = SamplesOf(kMusic);
  ASSERT_GT(music.size(), 2U);
  const int last = music.back();
  const int slope = last - music[music.size() - 2];
  // The first sample should continue the line of the last two: after 90 and 100 it is expected
  // near 110, from 91 to 129.
  EXPECT_LT(std::abs(music.front() - (last + slope)), 20);
}

}  // namespace
}  // namespace velomar
