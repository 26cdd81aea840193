/*
 * Rebuilds the app on the test's folder and drives its scene by counted frames.
 */
#include "tests/support/sandbox.h"

#include "core/text/language_text.h"

namespace velomar {

void Sandbox::Restart(const QString& server) {
  // The old app is destroyed first; otherwise both would exist while the new one is built.
  app_.reset();
  app_ = std::make_unique<Driver>(LaunchOptions{.server = server, .data_folder = folder_.path()});
  LanguageText::SetLanguage();
  Scene::Load("Sandbox");
  Frames(2);
  // The lobby had begun to fetch its language file.
  app_->http().sent.clear();
  app_->speaker().played.clear();
}

Element& Sandbox::Add(const QString& view) {
  Element& added = Root().Instantiate(view);
  Frames();
  return added;
}

void Sandbox::Finish(Routine routine) {
  // At 60 frames a second, 3,600 frames are one minute.
  constexpr int kMostFrames = 60 * 60;
  const RunningRoutine running = Owner().Run(std::move(routine));
  for (int frame = 0; frame < kMostFrames && running.IsRunning(); ++frame) Frames();
  ASSERT_FALSE(running.IsRunning());
}

}  // namespace velomar
