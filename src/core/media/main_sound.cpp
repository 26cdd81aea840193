/*
 * Keeps one music player alive across scene loads. The first to wake claims the role through
 * AppConst->DONT_DESTROY, loads its clip a frame later and starts it; the static calls find it by
 * name.
 */
#include "core/media/main_sound.h"

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/scene/scene.h"
#include "platform/services/services.h"

namespace velomar {
namespace {

constexpr char kObjectName[] = "MainSound";
constexpr float kVolume = 0.5;

}  // namespace

void MainSound::Awake() {
  // A filled list marks a later copy, which removes itself before it makes an audio source.
  if (!AppConst->DONT_DESTROY.isEmpty()) return Self().Destroy();
  Scene::KeepAcrossLoads(Self());
  AppConst->DONT_DESTROY << kObjectName;

  soundClip = &Self().Ensure<AudioSource>();
  soundClip->SetLoop(true);
  soundClip->SetVolume(kVolume);
  Run(LoadMusic());
}

// Decoding the music takes longer than a frame, so it waits until the first screen is drawn.
Routine MainSound::LoadMusic() {
  co_await NextFrame();
  soundClip->SetClip(LoadBuiltInClip("Sound/main_sound"));
  is_loaded_ = true;
  MainSound_Play();
}

void MainSound::MainSound_Play() {
  const auto* player = Scene::Find<MainSound>(kObjectName);
  // A call before the clip is loaded does nothing; LoadMusic calls again once it is.
  if (player == nullptr || !player->is_loaded_ || CommonUtility::GetBGMOff() == "Y") return;
  Services().ads->SetApplicationMuted(false);
  if (!player->soundClip->IsPlaying()) player->soundClip->Play();
}

void MainSound::MainSound_Pause() {
  if (const auto* player = Scene::Find<MainSound>(kObjectName)) player->soundClip->Pause();
}

}  // namespace velomar
