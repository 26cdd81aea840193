/*
 * Tests the clients for speech recognition and synthesis and the helpers for recordings. A
 * loopback server stands in for the services and answers each POST with the status and body that
 * the test has put into status_ and reply_. Finish runs a request to its end, after which the test
 * compares what the completion was told, kept in heard_, and what was sent.
 */
#include "core/settings/app_const.h"
#include "core/speech/hwr_web_handler.h"
#include "core/speech/speech_clients.h"
#include "core/speech/voice_wav_utlity.h"
#include "platform/storage/files.h"
#include "tests/support/loopback.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

class SpeechClients : public Sandbox {
 protected:
  // The settings must be written before the restart, which reads them. The other key is set on
  // AppConst afterwards.
  SpeechClients() {
    const QByteArray address = server_.Address().toUtf8();
    Files::Write(folder_.filePath("settings.ini"),
                 "[all]\nspeech_to_text_key=cloud-key\nspeech_to_text_service=" + address +
                     "\ntext_to_speech_service=" + address);
    Restart(address);
    AppConst->WITAI_SPEECH_TO_TEXT_KEY = "speech-key";
    Files::Write(recording_, "wav");
    // The handler reads status_ and reply_ when a request arrives, so a test changes the answer by
    // assigning them before it sends.
    server_.Post(".*", [this](const auto&, auto& response) {
      response.status = status_;
      response.set_content(reply_, "application/json; charset=utf-8");
    });
  }

  // Joins status and text without a gap, so "200abc" is status 200 with the text "abc".
  SpeechCompletion Keep() {
    return [this](const QString& text, int status) { heard_ = QString::number(status) + text; };
  }
  // Needs at least one request to have been sent.
  const HttpRequest& Sent() const { return app_->http().sent.back(); }

  QString recording_ = folder_.filePath("own.wav");
  int status_ = 200;
  std::string reply_ = "{}";
  QString heard_;
  // Declared last and so destroyed first, before the members that its handler reads.
  Loopback<> server_;
};

TEST_F(SpeechClients, RecognitionAnswersWithTheTextAlone) {
  // "text" wins over "_text", which is the fallback. A reply that is no JSON keeps its 200 with no
  // text, while a refusal becomes 500 and its body is dropped.
  const std::tuple<int, const char*, const char*> cases[] = {
      {200, R"({"_text":"xyz","text":"abc"})", "200abc"},
      {200, R"({"_text":"xyz"})", "200xyz"},
      {200, "no JSON", "200"},
      {401, R"({"text":"abc"})", "500"}};
  for (const auto& [status, reply, heard] : cases) {
    status_ = status;
    reply_ = reply;
    Finish(WitAISpeechTextAPI::Post(recording_, "phrase", Keep()));
    EXPECT_EQ(heard_, heard);
  }
  EXPECT_EQ(Sent().url, server_.Address("/speech?v=20200513"));
}

TEST_F(SpeechClients, CloudRecognitionSendsTheRecordingAndPassesErrorsOn) {
  status_ = 403;
  Finish(GoogleSpeechTextAPI::SpeechText(recording_, "안녕", Keep()));
  // Unlike the client above, this one hands on the service's own status and body.
  EXPECT_EQ(heard_, "403{}");
  EXPECT_EQ(Sent().headers.front().second, "cloud-key");
  // The base64 form of "wav", the content written to recording_.
  EXPECT_EQ(Record::Parse(Sent().body).Object("audio").Text("content"), "d2F2");
}

TEST_F(SpeechClients, SynthesisWithoutAudioIsAFailure) {
  const QString file = folder_.filePath("audio/a.mp3");
  Finish(GoogleTextSpeechAPI::TextSpeech("안녕", file, "1", Keep()));
  // The service answered 200, but without audioContent that is turned into 500, and no file is
  // made.
  EXPECT_EQ(heard_, "500{}");
  EXPECT_FALSE(Files::Read(file));
  reply_ = R"({"audioContent":"bXAz"})";
  Finish(GoogleTextSpeechAPI::TextSpeech("안녕", file, "1", Keep()));
  EXPECT_EQ(Files::Read(file), "mp3");
}

TEST_F(SpeechClients, TheKeyGoesOnlyToTheSpeechService) {
  HwrWebHandler handler;
  handler.SetMethodPost(recording_, "audio/wav");
  // The foreign address comes first, because the checks after the loop read the reply of the
  // second request. They also show that the charset is cut from the content type.
  for (const auto& [address, has_key] :
       {std::pair{QString("http://127.0.0.1:1/"), false}, {server_.Address("/"), true}}) {
    handler.SetUrl(address);
    Finish(handler.CoSendRequest());
    EXPECT_EQ(Sent().headers.last().second == "Bearer speech-key", has_key);
  }
  EXPECT_EQ(handler.GetResponseCode(), 200);
  EXPECT_EQ(handler.GetResponseContentType(), "application/json");
  EXPECT_FALSE(WholeLog().contains("speech-key"));
}

TEST_F(SpeechClients, RecordingsAreClampedAndTrimmed) {
  ASSERT_TRUE(VoiceWavUtlity::Save("loud", {.frequency = 16000, .samples = {2, -2}}));
  // Past the 44 bytes of the WAV header, 2 is clamped to 1 and stored as 32767, low byte first:
  // ff7f. -2 becomes -32767: 0180.
  EXPECT_EQ(Files::Read(folder_.filePath("loud.wav"))->sliced(44).toHex(), "ff7f0180");
  // Keeps the two loud samples with two quiet ones before and one after. A single sample yields
  // nothing, even a loud one.
  EXPECT_THAT(VoiceWavUtlity::TrimSilence({0, 0, 0, 1, 1, 0, 0, 0}, 0.5, 20)->samples,
              testing::ElementsAre(0, 0, 1, 1, 0));
  EXPECT_FALSE(VoiceWavUtlity::TrimSilence({1}, 0.5, 20));
}

}  // namespace
}  // namespace velomar
