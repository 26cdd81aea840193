// One run of the app: the devices it was handed, its window, its scene objects and its frame loop.
#pragma once

#include <memory>

#include "platform/device/devices.h"

namespace velomar {

class Stage;
class World;

class Engine {
 public:
  enum class Display { Window, None };

  // Makes Qt's application object, which a process needs once, before its first engine.
  static std::unique_ptr<QObject> MakeApplication(int& argc, char** argv, Display display);

  // Only one engine exists at a time.
  explicit Engine(Devices devices);
  ~Engine();

  void Frame(double seconds);
  void SetPaused(bool paused);
  // Shows the window and runs frames in real time until the app quits.
  int RunInWindow();

 private:
  std::unique_ptr<Stage> stage_;
  std::unique_ptr<World> world_;
  int frames_since_trim_ = 0;
};

}  // namespace velomar
