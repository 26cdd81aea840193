/*
 * Takes the learner from a finished step to the next, with a full-screen ad in between where one
 * is allowed and loaded. The ad never holds up the way on: if none is ready, a new one is
 * requested and the step changes all the same. Closing an ad prepares the next.
 */
#include "study/clear/interstitial_control.h"

#include <QDebug>

#include "core/ads/banner_view_control.h"
#include "core/media/main_sound.h"
#include "core/prefs/preferences.h"
#include "lesson/player/slide_load_control.h"
#include "quiz/score/quiz_result_view_control.h"
#include "study/steps/stage_detail_view.h"

namespace velomar {
namespace {

bool IsAdAllowed() {
  const auto& steps = stage_detail_view::Current();
  return steps.RequestStageSeq != kFirstStage && steps.IsBuyStageItem != "Y" &&
         !CommonUtility::AreAdsRemoved();
}

}  // namespace

void InterstitialControl::StepIntermediateShow(Element* ImageButtonn) {
  if (leaving_.IsRunning()) return;  // A second tap would skip a step card.
  auto& player = slide_load_control::Current();
  if (player.IsAutoClearStep) player.Step_Auto_Compalete_Call();
  // While an earned clear view is still due, the tap goes no further; OpenClearView takes the flag
  // back.
  if (Scene::Get<quiz_result_view_control>("QuizResultView").IsNewCompleteStagePopup) return;
  Pulse(ImageButtonn, Click::Audible);
  leaving_ = Run(GoToNextStep());
}

Routine InterstitialControl::GoToNextStep() {
  co_await Seconds(kPressDelay);
  // The null test comes first because there may be no ad yet; one that is not loaded is replaced.
  if (IsAdAllowed()) interstitial && interstitial->IsLoaded() ? interstitial->Show() : Renew();
  NextStepButton();
  // This wait also keeps leaving_ running, so taps during it are still ignored.
  co_await Seconds(kPressDelay);  // Until the player has closed.
}

void InterstitialControl::NextStepButton() { slide_load_control::Current().OnClick_NextStep(true); }

void InterstitialControl::Renew() {
  // The ad has to exist before it can be loaded, so this call comes first.
  InitInterstitialAd();
  RequestInterstitialAd();
}

void InterstitialControl::InitInterstitialAd() {
  interstitial = Services().ads->Create(
      AdKind::Interstitial, AdmonIDControl::GetAdUnitIdInterstitial(),
      {.loaded = [] { qDebug("********HandleOnAdLoaded"); },
       // The next step's end asks again; asking now could go on without end.
       .failed_to_load = [](const QString&) { qDebug("********HandleOnAdFailedToLoad"); },
       .opened = [] { qDebug("********HandleOnAdOpened"); },
       .closed =
           [this] {
             qDebug("********HandleOnAdClosed");
             Renew();
             MainSound::MainSound_Play();
             Services().ads->SetApplicationMuted(false);
           },
       .leaving_application = [] { qDebug("HandleAdLeavingApplication event received"); }});
}

void InterstitialControl::RequestInterstitialAd() {
  // Renew also runs when an ad closes, without GoToNextStep's check, so permission is asked again
  // here.
  if (IsAdAllowed()) interstitial->Load({});
}

}  // namespace velomar
