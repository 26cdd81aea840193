/*
 * Tests how sounds and pictures get from the server into the cache and on to the speaker or the
 * screen, and when the cache is emptied. A loopback server offers files below /content/, the app
 * is restarted against its address, and each case then looks at the requests sent, the clips
 * played and the files left in the cache.
 */
#include "core/media/media.h"

#include <QBuffer>
#include <QImage>

#include "core/controller/controller.h"
#include "core/media/media_cache.h"
#include "platform/device/clock.h"
#include "platform/scene/probe.h"
#include "platform/storage/files.h"
#include "tests/support/loopback.h"
#include "tests/support/sandbox.h"
#include "tests/support/tones.h"

namespace velomar {
namespace {

using namespace CommonUtility;

class Media : public Sandbox {
 protected:
  // The body runs after server_ has been built, so its address is known when the app restarts. The
  // two tones differ in length for the sake of the locking test, and "a #1.wav" has a space and a
  // "#", which would cut the address short if it were not escaped.
  Media() {
    Restart(server_.Address());
    server_.Serve("/content/long.wav", EncodeWav(Tone(400, 2)));
    server_.Serve("/content/a #1.wav", EncodeWav(Tone(400, 0.5)));
  }

  AudioSource* NewSource() { return &Add("TestButton").Ensure<AudioSource>(); }
  void Play(const QString& name) { Finish(AudioSourceDownload(name, NewSource(), nullptr)); }

  Loopback<> server_;
};

TEST_F(Media, OnlyAWholeFileThatDecodesStaysInTheCache) {
  // Three ways to fail: half a file, a whole reply that is no sound, and a name that the server
  // does not know.
  server_.ServeHalf("/content/cut.wav", EncodeWav(Tone(400, 1)));
  server_.Serve("/content/page.wav", QByteArray(2000, 'x'));
  for (const char* name : {"cut.wav", "page.wav", "missing.wav"}) {
    Play(name);
    EXPECT_FALSE(QFile::exists(MediaCache::PathOf(name))) << name;
  }
  // Forgets the failed requests, so that the count below covers the two plays of one name: one
  // download, then the cache.
  app_->http().sent.clear();
  Play("a #1.wav");
  Play("a #1.wav");
  EXPECT_EQ(app_->http().sent.size(), 1);
  EXPECT_EQ(app_->speaker().played.size(), 2);
}

TEST_F(Media, UnsafeNamesAndOwnRecordingsAreNeverFetched) {
  const QString outside = folder_.filePath("own.wav");
  SaveWav(outside, Tone(400, 0.5));
  for (const QString& name : QStringList{"../own.wav", outside, "a\\b.wav", "a\n.wav", ""})
    Play(name);
  // The server does offer long.wav, so silence here means that a recording is looked for on disk
  // alone. The full path refused above is played by this function.
  Finish(MyVoiceDownloadSpeack("long.wav", NewSource(), nullptr));
  EXPECT_TRUE(app_->speaker().played.empty());
  Finish(MyVoiceDownloadSpeack(outside, NewSource(), nullptr));
  EXPECT_EQ(app_->speaker().played.size(), 1);
  EXPECT_TRUE(app_->http().sent.empty());
}

TEST_F(Media, AButtonStaysLockedUntilItsOwnVoiceEnds) {
  AudioSource* source = NewSource();
  Element& button = Add("TestButton");
  button.SetOnClick(&Owner(), [] {});
  Pulse(&button, Click::Silent);
  Owner().Run(AudioSourceDownload("long.wav", source, &button));
  // This voice lasts half a second and has no button. It ends well before the check at 1.5 seconds
  // and must not unlock the button of the 2-second voice.
  Owner().Run(AudioSourceDownload("a #1.wav", &Root().Ensure<AudioSource>(), nullptr));
  Wait(1.5);
  EXPECT_FALSE(Probe::IsTappable(button));
  EXPECT_EQ(button.Sprite(), "Character/voiceplaying");
  Wait(1);
  EXPECT_TRUE(Probe::IsTappable(button));
  EXPECT_EQ(button.Sprite(), "Icon/check");
}

TEST_F(Media, APictureIsSizedInItsOwnProportions) {
  QImage picture(400, 300, QImage::Format_RGB32);
  picture.fill(Qt::red);
  QBuffer png;
  picture.save(&png, "PNG");
  server_.Serve("/content/a.png", png.data());
  Element& image = Add("TestButton")["Icon"];
  Finish(PhotoImageDownload("a.png", {999, 150}, &image, PictureFit::Height));
  // Fitted by height, 400 x 300 becomes 150 high and 150 * 400 / 300 = 200 wide. The 999 is
  // ignored.
  EXPECT_EQ(image.Size(), QSizeF(200, 150));
  Finish(PhotoImageDownload("missing.png", {1, 1}, &image));
  EXPECT_EQ(image.Sprite(), "Character/downloading");
}

TEST_F(Media, TheCleansSpareRecordingsAndTheLanguageFile) {
  const QStringList names = {"a/old.png", "own.wav", "language/file.xml"};
  const auto left = [&] { return std::ranges::count_if(names, MediaCache::Holds); };
  for (const QString& name : names) Files::Write(MediaCache::PathOf(name), QByteArray(1536, 'x'));
  CacheFileClean();
  EXPECT_EQ(left(), 3);
  // The clock counts in minutes, so this is 31 days. Fresh files survive the ordinary clean, which
  // now removes one of the three; the full clean then leaves one.
  app_->MoveClock(31 * 24 * 60);
  CacheFileClean();
  EXPECT_EQ(left(), 2);
  CacheFileAllClean();
  EXPECT_EQ(left(), 1);
}

}  // namespace
}  // namespace velomar
