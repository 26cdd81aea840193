// The button of the step-complete view: reports a plain step, shows an ad, goes to the next card.
#pragma once

#include "core/controller/controller.h"
#include "platform/services/services.h"

namespace velomar {

class InterstitialControl : public Controller {
  Q_OBJECT
  QML_ELEMENT

 public:
  Q_INVOKABLE void StepIntermediateShow(velomar::Element* ImageButtonn);
  void AdMobInterstitialDestroy() { interstitial.reset(); }

 protected:
  void Start() override { Renew(); }
  void OnDestroy() override { AdMobInterstitialDestroy(); }

 private:
  Routine GoToNextStep();
  static void NextStepButton();
  void InitInterstitialAd();
  void RequestInterstitialAd();
  void Renew();

  std::unique_ptr<Ad> interstitial;
  RunningRoutine leaving_;
};

}  // namespace velomar
