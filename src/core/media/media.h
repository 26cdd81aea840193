// Showing pictures and playing voices that the records name. A routine here that is stopped early
// leaves no playing mark behind.
#pragma once

#include "platform/audio/audio_source.h"

namespace velomar {

enum class Speed { Normal, Slow };

// How a loaded picture is sized: to the given box, or in its own proportions to one side of it.
enum class PictureFit { Box, Height, Width };

namespace CommonUtility {

using onComplete = std::function<void()>;

// A name whose part before the first "." is a built-in sprite is never fetched. Without an image
// the file is only brought into the cache. The callback runs after a failure too.
Routine PhotoImageDownload(QString parameter_img_name, QSize size, QPointer<Element> OutputImage,
                           PictureFit fit = PictureFit::Box, onComplete callback = {});
// How many of those routines have not yet shown their picture or given up on it.
int PicturesOnTheirWay();

// While the voice loads and plays, the pictures in `AudioButton` spin and it takes no taps.
Routine AudioSourceDownload(QString parameter_voice_name, QPointer<AudioSource> AudioObject,
                            QPointer<Element> AudioButton, onComplete callback = {},
                            Speed SpeakSpeed = Speed::Normal);

// Plays an own recording by its full path. It never fetches.
Routine MyVoiceDownloadSpeack(QString SoundPath, QPointer<AudioSource> AudioObject,
                              QPointer<Element> AudioButton, onComplete callback = {});

// True once the source has stopped.
bool IsVoicePlayingCheck(const AudioSource* AudioObject);
Routine AudioPlayWaiting(QPointer<AudioSource> AudioObject, onComplete onCompletePlayCallback);

}  // namespace CommonUtility
}  // namespace velomar
