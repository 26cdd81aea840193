/*
 * Creates a scene's ad banner when the control wakes and lets other code hide or show it through
 * static calls. Awake asks SceneHasBanner first, so where no banner was requested the static calls
 * find a null pointer and do nothing. The control owns the ad, which goes when the control is
 * destroyed.
 */
#include "core/ads/banner_view_control.h"

#include <QDebug>

#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "core/settings/settings.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"

namespace velomar {
namespace AdmonIDControl {
namespace {

// For "banner" the settings key is "ads_banner_android" on Android and "ads_banner_ios" on
// anything else.
QString IdOf(const QString& unit) {
  return Settings::Get("ads_" + unit + (Device::IsAndroid() ? "_android" : "_ios"));
}

}  // namespace

QString GetAppID() { return IdOf("app"); }
QString GetAdUnitIdBanner() { return IdOf("banner"); }
QString GetAdUnitIdInterstitial() { return IdOf("interstitial"); }
QString GetAdUnitIdRewardVideo() { return IdOf("reward"); }

}  // namespace AdmonIDControl

namespace {

constexpr double kBannerHeight = 125;

// A tall screen centres the canvas and moves the tab bar down by less than that, so the banner
// has the rest of the bottom edge too.
double RoomForTheBanner() {
  const double below_canvas = (Screen::Size().height() - Screen::kCanvas.height()) / 2;
  // With 100 below the canvas and an offset of 60, the banner gets 125 + 40 = 165. The lower bound
  // of 0 keeps an offset larger than the gap from cutting into the 125.
  return kBannerHeight + std::max(0.0, below_canvas - AppConst->newPlusPosition);
}

}  // namespace

bool BannerViewControl::SceneHasBanner() {
  return !CommonUtility::AreAdsRemoved() && Scene::ActiveName() != "5_main";
}

Ad* BannerViewControl::CurrentBanner() {
  const auto* control = Scene::Find<BannerViewControl>("AdMobControl");
  return control ? control->bannerView.get() : nullptr;
}

void BannerViewControl::AdMobBannerHide() {
  if (Ad* banner = CurrentBanner()) banner->Hide();
}

void BannerViewControl::AdMobBannerShow() {
  // Checked again here because the ads may have been removed after this banner was created.
  if (Ad* banner = CurrentBanner(); banner && !CommonUtility::AreAdsRemoved()) banner->Show();
}

void BannerViewControl::RequestBanner() {
  // A second request replaces the banner held so far, which is destroyed with the assignment.
  bannerView = Services().ads->Create(
      AdKind::Banner, AdmonIDControl::GetAdUnitIdBanner(),
      {.loaded = [] { qDebug("HandleAdLoaded event received"); },
       .failed_to_load =
           [](const QString& message) {
             qDebug() << "HandleFailedToReceiveAd event received with message:" << message;
           },
       .opened = [] { qDebug("HandleAdOpened event received"); },
       .closed = [] { qDebug("HandleAdClosed event received"); },
       .leaving_application = [] { qDebug("HandleAdLeavingApplication event received"); }});
  bannerView->Load({.test_devices = {"SIMULATOR"}, .banner_height = RoomForTheBanner()});
}

void BannerViewControl::Awake() {
  if (SceneHasBanner()) RequestBanner();
}

}  // namespace velomar
