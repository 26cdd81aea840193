// Devices that run on the frame clock and remember what the app did with them.
#pragma once

#include <optional>

#include "platform/audio/microphone.h"
#include "platform/audio/speaker.h"
#include "platform/net/http.h"
#include "platform/storage/record.h"

namespace velomar {

class ListeningSpeaker final : public SilentSpeaker {
 public:
  void Play(std::shared_ptr<Voice> voice) override;

  // Every playback in starting order. `clip->name` is a built-in sound's name or a file's path.
  std::vector<std::shared_ptr<const Voice>> played;
};

// Hears silence, except for what it was told to hear during the next take.
class ScriptedMicrophone final : public Microphone {
 public:
  void HearNextTake(const AudioClip& clip) { next_take_ = Resampled(clip, kFrequency); }
  bool IsOpen() const { return open_; }

  bool Open() override;
  void Close() override { open_ = false; }
  std::vector<float> Read(double seconds) override;

 private:
  std::vector<float> next_take_;
  std::vector<float> take_;
  double seconds_heard_ = 0;
  bool open_ = false;
};

// The real network, watched. A test can answer in the server's place, or hold replies back.
class WatchedHttp final : public Http {
 public:
  // Gives the answer to a request, or nothing to let it through to the network.
  using StandIn = std::function<std::optional<HttpResponse>(const HttpRequest&)>;
  // Changes a reply that came from the network before the app sees it.
  using Alteration = std::function<void(const HttpRequest&, HttpResponse&)>;

  void Send(HttpRequest request, Completion done) override;
  bool IsBusy() const { return in_flight_ > 0; }

  // In each of these, `path` is the end of an address without its query.
  void Answer(const QString& path, const HttpResponse& response);
  // Keeps the replies to `path` from the app until Restore.
  void Delay(const QString& path) { delayed_path_ = path; }
  // Lets everything through again and delivers the delayed replies.
  void Restore();
  // Delivers the delayed replies and delays no more, but keeps the stand-ins.
  void ReleaseDelayed();
  // Makes every request fail as if the connection dropped, until it is turned on again.
  void SetOffline(bool offline) { offline_ = offline; }
  // The JSON bodies sent to `path` so far.
  Rows BodiesSentTo(const QString& path) const;

  StandIn stand_in;
  Alteration alteration;
  std::vector<HttpRequest> sent;

 private:
  QString delayed_path_;
  std::vector<std::function<void()>> delayed_;
  int in_flight_ = 0;
  bool offline_ = false;
  std::shared_ptr<Http> network_ = MakeNetworkHttp();
};

}  // namespace velomar
