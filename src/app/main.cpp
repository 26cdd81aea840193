/*
 * Makes the application object first, since parsing reads its arguments, then launches with the
 * system's speaker and microphone.
 */
#include "app/launch.h"

int main(int argc, char** argv) {
  using namespace velomar;
  const auto application = Engine::MakeApplication(argc, argv, Engine::Display::Window);
  const LaunchOptions options = ParseCommandLine("Learn Korean, from Hangul to first phrases.");
  return Launch(options, {.speaker = MakeSystemSpeaker(), .microphone = MakeSystemMicrophone()})
      ->RunInWindow();
}
