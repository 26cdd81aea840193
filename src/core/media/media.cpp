/*
 * Shows pictures and plays voices, downloading a file when the cache does not hold it. The
 * download routines obtain the file, use it if the target still exists, and then run the callback,
 * if there is one, even when nothing could be shown or played. Targets can vanish during a wait,
 * so they are held as QPointer and tested again afterwards. The picture count and the button's
 * mark are tied to scopes, so they are also undone when a routine ends early.
 */
#include "core/media/media.h"

#include <QDebug>
#include <QFile>

#include "core/effects/small_effects.h"
#include "core/media/media_cache.h"
#include "platform/ui/texture.h"

namespace velomar::CommonUtility {
namespace {

constexpr double kPollSeconds = 0.1;

int pictures_on_their_way = 0;

// Counts a picture from the start of its routine to its end, also when its owner ends it early.
class OnItsWay {
 public:
  OnItsWay() { ++pictures_on_their_way; }
  ~OnItsWay() { --pictures_on_their_way; }
  Q_DISABLE_COPY_MOVE(OnItsWay)
};

// Remembers which picture an element was asked for last, so a slow earlier one cannot replace it.
struct WantedPicture : Component {
  QString name;
};

class PlayingMark {
 public:
  explicit PlayingMark(Element* button) : button_(button) { Mark(true); }
  ~PlayingMark() { Mark(false); }
  Q_DISABLE_COPY_MOVE(PlayingMark)

 private:
  void Mark(bool playing) {
    // The destructor comes here too, perhaps after the button was destroyed during the wait.
    if (!button_) return;
    button_->SetLocked(TapLock::Voice, playing);
    for (Element* picture : button_->Pictures()) {
      // A picture that has the button's own name keeps its sprite and does not spin.
      if (picture->Name() == button_->Name()) continue;
      picture->SetSprite(playing ? "Character/voiceplaying" : "");
      auto& spin = picture->Ensure<RotateEffect>();
      playing ? spin.StartRotate() : spin.StopRotate();
    }
  }

  QPointer<Element> button_;
};

// Gives the cached or downloaded file to `decode`, and drops a file that does not decode.
template <typename Media>
Routine Obtain(QString name, Media (*decode)(const QString&), Media& media) {
  bool available = MediaCache::Holds(name);
  if (!available) co_await MediaCache::Download(name, available);
  if (!available) co_return;
  media = decode(MediaCache::PathOf(name));
  if (media) co_return;
  qInfo() << "Cannot decode" << name;
  // Left in the cache, the bad file would be found and fail again on the next request; dropping it
  // makes way for a new download.
  MediaCache::Drop(name);
}

// The same for a picture, which is decoded beside the frames.
Routine ObtainPicture(QString name, std::optional<Texture>& texture) {
  bool available = MediaCache::Holds(name);
  if (!available) co_await MediaCache::Download(name, available);
  if (!available) co_return;
  co_await Texture::Decode(MediaCache::PathOf(name), texture);
  if (texture) co_return;
  qInfo() << "Cannot decode" << name;
  MediaCache::Drop(name);
}

QSize Fitted(QSize box, QSize picture, PictureFit fit) {
  switch (fit) {
    case PictureFit::Height:
      // Multiplying first avoids losing the ratio to whole-number division. For a 300 by 200 box
      // and a 400 by 100 picture, Height gives 800 by 200 and Width gives 300 by 75.
      return {box.height() * picture.width() / picture.height(), box.height()};
    case PictureFit::Width: return {box.width(), box.width() * picture.height() / picture.width()};
    case PictureFit::Box: break;
  }
  return box;
}

Routine PlayToEnd(Clip clip, MixerGroup group, QPointer<AudioSource> source) {
  // Without a clip nothing is started, and the loop below waits only for what the source may still
  // be playing.
  if (clip && source) {
    source->SetClip(clip);
    source->SetVolume(1);
    source->SetGroup(group);
    source->Play();
  }
  while (!IsVoicePlayingCheck(source)) co_await Seconds(kPollSeconds);
  // A breath between one voice and whatever follows it.
  co_await Seconds(kPollSeconds);
}

}  // namespace

Routine PhotoImageDownload(QString parameter_img_name, QSize size, QPointer<Element> OutputImage,
                           PictureFit fit, onComplete callback) {
  const OnItsWay counted;
  const QString& name = parameter_img_name;
  // The built-in sprite is looked up by the name up to its first dot: "cat.png" becomes "cat".
  const QString sprite = name.section('.', 0, 0);
  const bool is_built_in = HasSprite(sprite);
  if (OutputImage) {
    OutputImage->Ensure<WantedPicture>().name = name;
    OutputImage->SetSprite(is_built_in ? sprite : "Character/downloading");
    OutputImage->SetRotation(0);
  }
  std::optional<Texture> texture;
  if (!is_built_in) co_await ObtainPicture(name, texture);
  // If b.png was asked for while a.png was loading, the name is now b.png and a.png is not shown,
  // though its callback still runs.
  if (texture && OutputImage && OutputImage->Ensure<WantedPicture>().name == name) {
    OutputImage->SetTexture(*texture);
    OutputImage->SetSize(Fitted(size, texture->Size(), fit));
  }
  if (callback) callback();
}

int PicturesOnTheirWay() { return pictures_on_their_way; }

Routine AudioSourceDownload(QString parameter_voice_name, QPointer<AudioSource> AudioObject,
                            QPointer<Element> AudioButton, onComplete callback, Speed SpeakSpeed) {
  {
    // The inner block ends the mark before the callback runs, so the button is already unlocked if
    // the callback starts another voice on it.
    const PlayingMark mark(AudioButton);
    Clip clip;
    co_await Obtain(parameter_voice_name, &LoadClipFile, clip);
    const MixerGroup group = SpeakSpeed == Speed::Slow ? MixerGroup::Speed5 : MixerGroup::Speed10;
    co_await PlayToEnd(clip, group, AudioObject);
  }
  if (callback) callback();
}

Routine MyVoiceDownloadSpeack(QString SoundPath, QPointer<AudioSource> AudioObject,
                              QPointer<Element> AudioButton, onComplete callback) {
  if (QFile::exists(SoundPath)) {
    const PlayingMark mark(AudioButton);
    co_await PlayToEnd(LoadClipFile(SoundPath), MixerGroup::MyspeakVoice, AudioObject);
  }
  if (callback) callback();
}

bool IsVoicePlayingCheck(const AudioSource* AudioObject) {
  return AudioObject == nullptr || !AudioObject->IsPlaying();
}

Routine AudioPlayWaiting(QPointer<AudioSource> AudioObject, onComplete onCompletePlayCallback) {
  // The reference is to the routine's own parameter, which lives as long as the routine waits.
  co_await Until([&] { return IsVoicePlayingCheck(AudioObject); });
  onCompletePlayCallback();
}

}  // namespace velomar::CommonUtility
