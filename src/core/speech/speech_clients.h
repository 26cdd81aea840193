// The clients of the speech services. The voice slides use the first; no screen uses the other two.
#pragma once

#include <QString>

#include "platform/scene/routine.h"

namespace velomar {

using SpeechCompletion = std::function<void(const QString& resultJson, int httpstatus)>;

namespace WitAISpeechTextAPI {

using onComplete = SpeechCompletion;

// Answers with the recognised text itself and 200, or with an empty text and 500. The phrase is
// never sent. A file that cannot be read gets no answer; the callers' own timers end that wait.
Routine Post(QString SoundFilePath, QString OriginalVoiceText, onComplete callback);

}  // namespace WitAISpeechTextAPI

// The second word of a status line of three or more words; otherwise 0.
int parseResponseCode(const QString& statusLine);

namespace GoogleSpeechTextAPI {

using onComplete = SpeechCompletion;
using velomar::parseResponseCode;

// Answers with the reply's body, unparsed.
Routine SpeechText(QString SoundFilePath, QString OriginalVoiceText, onComplete callback);

}  // namespace GoogleSpeechTextAPI

namespace GoogleTextSpeechAPI {

using onComplete = SpeechCompletion;
using velomar::parseResponseCode;

// Writes Korean speech as an MP3 file. A reply without audio is a failure with status 500.
Routine TextSpeech(QString TextData, QString SoundFilePath, QString SpeakingRate,
                   onComplete callback);

}  // namespace GoogleTextSpeechAPI
}  // namespace velomar
