// The whole app without a display, on a virtual clock, used only as a finger can use it.
#pragma once

#include "app/launch.h"
#include "platform/scene/element.h"
#include "tools/drive/virtual_devices.h"

namespace velomar {

// Why an action could not be done; empty when it was.
using Failure = QString;

// A path is names joined by "/", each anywhere below the one before; "name[2]" is the third match.
// Only elements that are on screen count. Points are screen pixels from the top left.
class Driver {
 public:
  explicit Driver(const LaunchOptions& options);
  ~Driver();

  // Runs app time at 60 frames a second. Before each frame, requests in flight get a few real
  // seconds to finish.
  void Wait(double seconds);
  Failure Tap(const QString& path);
  void TapAt(QPointF point);
  // The finger rests before it lifts when `fling` is off, so a scroll view does not glide on.
  void Swipe(QPointF from, QPointF to, bool fling = true);
  Failure Type(const QString& path, const QString& text);
  void Back();
  Failure Say(const QString& wav_path);
  void MoveClock(double minutes) { clock_moved_seconds_ += minutes * 60; }
  void SetPaused(bool paused) { engine_->SetPaused(paused); }

  Element* Find(const QString& path) const;
  // Every named element on screen, with a path that finds it.
  std::vector<std::pair<QString, Element*>> NamedElements() const;
  // Whether a tap on the middle of the element would land on something else.
  static bool IsCovered(const Element& element);

  WatchedHttp& http() const { return *http_; }
  ListeningSpeaker& speaker() const { return *speaker_; }
  ScriptedMicrophone& microphone() const { return *microphone_; }
  const QStringList& opened_addresses() const { return opened_addresses_; }
  bool has_quit() const { return has_quit_; }

 private:
  void Frame();

  std::shared_ptr<WatchedHttp> http_ = std::make_shared<WatchedHttp>();
  std::shared_ptr<ListeningSpeaker> speaker_ = std::make_shared<ListeningSpeaker>();
  std::shared_ptr<ScriptedMicrophone> microphone_ = std::make_shared<ScriptedMicrophone>();
  QDateTime launched_at_ = QDateTime::currentDateTime();
  double clock_moved_seconds_ = 0;
  QStringList opened_addresses_;
  bool has_quit_ = false;
  bool gave_up_waiting_ = false;

  std::shared_ptr<QObject> animations_;
  std::unique_ptr<Engine> engine_;
};

}  // namespace velomar
