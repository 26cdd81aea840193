/*
 * Exercises sound in both directions: loading clips from files, playing them through AudioSource,
 * and recording through AudioCapture. The tests use pure tones, so PitchOf can tell from the
 * samples which part of a sound was kept or whether its speed change altered it.
 */
#include <sndfile.h>

#include "platform/audio/audio_capture.h"
#include "platform/audio/audio_source.h"
#include "platform/device/devices.h"
#include "platform/storage/files.h"
#include "tests/support/sandbox.h"
#include "tests/support/tones.h"

namespace velomar {
namespace {

using Audio = Sandbox;

void SaveMp3(const QString& path, const AudioClip& clip) {
  SF_INFO info{.samplerate = clip.frequency,
               .channels = 1,
               .format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
  SNDFILE* file = sf_open(qPrintable(path), SFM_WRITE, &info);
  sf_write_float(file, clip.samples.data(), std::ssize(clip.samples));
  sf_close(file);
}

TEST_F(Audio, WavAndMp3AreToldApartByContent) {
  // Each file carries the other format's extension, so a loader that went by the name would fail
  // on both.
  SaveWav(folder_.filePath("wav.mp3"), Tone(400, 1));
  SaveMp3(folder_.filePath("mp3.wav"), Tone(400, 1));
  for (const char* name : {"wav.mp3", "mp3.wav"}) {
    const Clip clip = LoadClipFile(folder_.filePath(name));
    ASSERT_TRUE(clip) << name;
    EXPECT_NEAR(clip->Seconds(), 1, 0.1);
    EXPECT_NEAR(PitchOf(*clip), 400, 12);
  }
  Files::Write(folder_.filePath("page.mp3"), "<html>Not found</html>");
  EXPECT_FALSE(LoadClipFile(folder_.filePath("page.mp3")));
}

TEST_F(Audio, SlowSpeechTakesLongerAtTheSamePitch) {
  auto& source = Root().Ensure<AudioSource>();
  source.SetClip(std::make_shared<AudioClip>(Tone(400, 1)));
  source.SetGroup(MixerGroup::Speed5);
  source.Play();
  EXPECT_NEAR(PitchOf(*app_->speaker().played.back()->clip), 400, 12);
  // A one second tone still sounds after 1.4 seconds and has ended by 1.7, while the clip handed
  // to the speaker keeps its 400 Hz.
  Wait(1.4);
  EXPECT_TRUE(source.IsPlaying());
  Wait(0.3);
  EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Audio, CaptureKeepsItsLastSecondsAndSoundEndsWithItsObject) {
  AudioClip spoken = Tone(200, 1.5);
  std::ranges::copy(Tone(800, 1).samples, std::back_inserter(spoken.samples));
  app_->microphone().HearNextTake(spoken);
  Element& row = Add("TestRow");
  auto& capture = row.Ensure<AudioCapture>();
  ASSERT_TRUE(capture.Begin(1));
  Wait(2.5);
  // The buffer holds one second and wraps: 2.5 seconds in, the position is half way through it,
  // 8000 samples at 16000 a second. The last second heard is all 800 Hz.
  EXPECT_NEAR(capture.Position(), 8000, 2);
  EXPECT_EQ(capture.Captured().Seconds(), 1);
  EXPECT_EQ(PitchOf(capture.Captured()), 800);

  row.Ensure<AudioSource>().PlayBuiltIn("Sound/main_sound");
  row.Destroy();
  Frames();
  EXPECT_FALSE(app_->microphone().IsOpen());
  EXPECT_TRUE(app_->speaker().played.back()->HasEnded());

  CurrentDevices().microphone.reset();
  // Without a microphone, Begin reports failure by returning false.
  EXPECT_FALSE(Root().Ensure<AudioCapture>().Begin(1));
}

}  // namespace
}  // namespace velomar
