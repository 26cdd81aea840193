#include "tools/drive/virtual_devices.h"

#include "platform/scene/scene.h"

namespace velomar {
namespace {

bool GoesTo(const HttpRequest& request, const QString& path) {
  return !path.isEmpty() && request.url.section('?', 0, 0).endsWith(path);
}

}  // namespace

void ListeningSpeaker::Play(std::shared_ptr<Voice> voice) {
  played.push_back(voice);
  SilentSpeaker::Play(std::move(voice));
}

bool ScriptedMicrophone::Open() {
  take_ = std::exchange(next_take_, {});
  seconds_heard_ = 0;
  open_ = true;
  return true;
}

std::vector<float> ScriptedMicrophone::Read(double seconds) {
  const auto from = size_t(seconds_heard_ * kFrequency);
  seconds_heard_ += seconds;
  const auto to = size_t(seconds_heard_ * kFrequency);
  if (take_.size() < to) take_.resize(to);
  return {take_.begin() + ptrdiff_t(from), take_.begin() + ptrdiff_t(to)};
}

void WatchedHttp::Send(HttpRequest request, Completion done) {
  sent.push_back(request);
  sent.back().download.reset();
  const auto deliver = [this, done, request = sent.back()](const HttpResponse& response) {
    if (!GoesTo(request, delayed_path_)) return done(response);
    delayed_.emplace_back([done, response] { done(response); });
  };
  if (offline_) {
    return Scene::Defer([deliver] { deliver({.error = "Connection closed"}); });
  }
  if (const auto response = stand_in ? stand_in(request) : std::nullopt) {
    return Scene::Defer([deliver, response] { deliver(*response); });
  }
  ++in_flight_;
  network_->Send(std::move(request), [this, deliver, request = sent.back()](HttpResponse response) {
    --in_flight_;
    if (alteration) alteration(request, response);
    deliver(response);
  });
}

void WatchedHttp::Answer(const QString& path, const HttpResponse& response) {
  stand_in = [path, response, earlier = stand_in](const HttpRequest& request) {
    if (GoesTo(request, path)) return std::optional(response);
    return earlier ? earlier(request) : std::nullopt;
  };
}

void WatchedHttp::Restore() {
  stand_in = {};
  alteration = {};
  offline_ = false;
  ReleaseDelayed();
}

void WatchedHttp::ReleaseDelayed() {
  delayed_path_.clear();
  for (const auto& deliver : std::exchange(delayed_, {})) deliver();
}

Rows WatchedHttp::BodiesSentTo(const QString& path) const {
  Rows bodies;
  for (const HttpRequest& request : sent) {
    if (GoesTo(request, path)) bodies.push_back(Record::Parse(request.body));
  }
  return bodies;
}

}  // namespace velomar
