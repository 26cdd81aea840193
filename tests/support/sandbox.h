// Tests of single parts of the app, in an empty scene and without the app server.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "tests/support/qt_test.h"
#include "tools/drive/driver.h"

namespace velomar {

class Sandbox : public QtTest {
 protected:
  Sandbox() { Restart(); }

  // A new run on the same data folder, with all service addresses derived from `server`.
  void Restart(const QString& server = {});
  static Element& Root() { return Scene::Object("Sandbox"); }
  // Copies a view template into the scene and lets it start.
  Element& Add(const QString& view);
  // Runs a routine on the scene and waits for its end.
  void Finish(Routine routine);

  void Frames(int count = 1) { app_->Wait(count / 60.0); }
  void Wait(double seconds) { app_->Wait(seconds); }
  void Tap(const QString& path) { EXPECT_EQ(app_->Tap(path), ""); }
  // What runs the test's routines and owns its handlers.
  static Component& Owner() { return Root().Ensure<Component>(); }

  std::unique_ptr<Driver> app_;
};

}  // namespace velomar
