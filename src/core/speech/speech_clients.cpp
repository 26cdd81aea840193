/*
 * Turns a recording into text, and text into an MP3 file, by calling web services. The clients are
 * coroutines that keep no state between calls: each builds a request from Settings and AppConst,
 * awaits Fetch and reports through its callback. Both Google clients build their JSON request
 * through CloudRequest and end in Answer, while the Wit.ai client sends the raw WAV bytes and
 * calls back itself.
 */
#include "core/speech/speech_clients.h"

#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "platform/audio/microphone.h"
#include "platform/net/http.h"
#include "platform/storage/files.h"
#include "platform/storage/record.h"

namespace velomar {
namespace {

constexpr int kOk = AppConstants::WEB_API_OK;
constexpr int kFailed = AppConstants::WEB_API_ERROR_HTTP_CODE;
constexpr char kKorean[] = "ko-KR";

HttpRequest CloudRequest(const QString& url, const QString& key, const Record& body) {
  return {.method = HttpRequest::Method::Post,
          .url = url,
          .headers = {{"X-Goog-Api-Key", key.toUtf8()},
                      {"Content-Type", "application/json; charset=utf-8"}},
          .body = body.ToString().toUtf8()};
}

// A failure hands over the server's body if there is one, else the client's own error text. Its
// status is kFailed for a network error, else the number from the status line.
void Answer(const HttpResponse& response, const SpeechCompletion& callback) {
  if (response.IsSuccess()) return callback(response.body, kOk);
  callback(response.body.isEmpty() ? response.error : QString(response.body),
           response.IsNetworkError() ? kFailed : parseResponseCode(response.StatusLine()));
}

// The rate sent is the microphone's, so the WAV must have been recorded at that rate. The phrase
// is a hint to the recogniser, and base64 lets the audio bytes travel inside JSON.
HttpRequest RecognizeRequest(const QByteArray& wav, const QString& phrase) {
  const Record config{{"encoding", "LINEAR16"},
                      {"sampleRateHertz", Microphone::kFrequency},
                      {"speechContexts", Record{{"phrases", QStringList{phrase}}}},
                      {"languageCode", kKorean},
                      {"enableWordTimeOffsets", false}};
  return CloudRequest(
      Settings::Get("speech_to_text_service") + "/v1/speech:recognize",
      AppConst->GOOLE_SPEECH_TO_TEXT_KEY,
      {{"config", config}, {"audio", Record{{"content", QString(wav.toBase64())}}}});
}

HttpRequest SynthesizeRequest(const QString& text, const QString& rate) {
  const Record voice{
      {"languageCode", kKorean}, {"name", "ko-KR-Standard-A"}, {"ssmlGender", "FEMALE"}};
  const Record audio{{"audioEncoding", "MP3"}, {"volumeGainDb", "16"}, {"speakingRate", rate}};
  return CloudRequest(
      Settings::Get("text_to_speech_service") + "/v1beta1/text:synthesize",
      AppConst->GOOLE_TEXT_TO_SPEECH_KEY,
      {{"input", Record{{"text", text}}}, {"voice", voice}, {"audioConfig", audio}});
}

}  // namespace

Routine WitAISpeechTextAPI::Post(QString SoundFilePath, QString /*OriginalVoiceText*/,
                                 onComplete callback) {
  const auto wav = Files::Read(SoundFilePath);
  if (!wav) co_return;
  const HttpRequest request{
      .method = HttpRequest::Method::Post,
      .url = Settings::Get("speech_service") + "/speech?v=20200513",
      .headers = {{"Content-Type", "audio/wav"},
                  {"Authorization", "Bearer " + AppConst->WITAI_SPEECH_TO_TEXT_KEY.toUtf8()}},
      .body = *wav};
  HttpResponse response;
  co_await Fetch(request, response);

  const Record reply = response.IsSuccess() ? Record::Parse(response.body) : Record();
  callback(reply.Text(reply.Has("text") ? "text" : "_text"), response.IsSuccess() ? kOk : kFailed);
}

int parseResponseCode(const QString& statusLine) {
  const QStringList words = statusLine.split(' ');
  // "HTTP/1.1 404 Not Found" has four words and gives 404; "HTTP/1.1 404" has two and gives 0, as
  // does a second word that is no number.
  return words.size() > 2 ? words[1].toInt() : 0;
}

Routine GoogleSpeechTextAPI::SpeechText(QString SoundFilePath, QString OriginalVoiceText,
                                        onComplete callback) {
  // Set beforehand for the case that the file cannot be read: Fetch is then skipped, the body
  // stays empty and Answer passes this text on, so the caller still hears back.
  HttpResponse response{.error = "Cannot read the recording"};
  const auto wav = Files::Read(SoundFilePath);
  if (wav) co_await Fetch(RecognizeRequest(*wav, OriginalVoiceText), response);
  Answer(response, callback);
}

Routine GoogleTextSpeechAPI::TextSpeech(QString TextData, QString SoundFilePath,
                                        QString SpeakingRate, onComplete callback) {
  HttpResponse response;
  co_await Fetch(SynthesizeRequest(TextData, SpeakingRate), response);
  if (response.IsSuccess()) {
    // The audio arrives as base64 inside the JSON. A missing field decodes to nothing, and that or
    // a failed write turns the status into a failure before Answer looks at it.
    const QByteArray mp3 =
        QByteArray::fromBase64(Record::Parse(response.body).Text("audioContent").toLatin1());
    if (mp3.isEmpty() || !Files::Write(SoundFilePath, mp3)) response.status = kFailed;
  }
  Answer(response, callback);
}

}  // namespace velomar
