// The ad banner at the bottom of a scene, on the object "AdMobControl", and the ad identifiers.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/services.h"

namespace velomar {

// The identifiers of the edition and the platform.
namespace AdmonIDControl {

QString GetAppID();
QString GetAdUnitIdBanner();
QString GetAdUnitIdInterstitial();
QString GetAdUnitIdRewardVideo();

}  // namespace AdmonIDControl

class BannerViewControl : public Component {
  Q_OBJECT
  QML_ELEMENT

 public:
  // Every scene but the main screen has one, unless the learner has removed the ads.
  static bool SceneHasBanner();

  // Both act on the current scene's banner, and do nothing when there is none.
  static void AdMobBannerHide();
  static void AdMobBannerShow();

  void AdMobBannerDestroy() { bannerView.reset(); }
  void RequestBanner();

 protected:
  // Before any controller starts, so that a screen can hide the banner as it opens.
  void Awake() override;
  void OnDestroy() override { AdMobBannerDestroy(); }

 private:
  static Ad* CurrentBanner();

  std::unique_ptr<Ad> bannerView;
};

// The place for the app-tracking permission flow of the iOS edition, which asks nothing yet.
class AttLoadControl {};

}  // namespace velomar
