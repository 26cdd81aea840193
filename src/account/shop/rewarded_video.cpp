/*
 * Keeps one rewarded ad for the whole run and passes its reward and its closing to the shop window
 * that called Listen last. Listen has to come first: until it has made the ad, Request and Show do
 * nothing and IsLoaded is false. The other events only go to the debug log.
 */
#include "account/shop/rewarded_video.h"

#include <QDebug>

#include "account/shop/cash_item_load.h"
#include "core/ads/banner_view_control.h"
#include "platform/scene/run_wide.h"

namespace velomar::RewardedVideo {
namespace {

struct Video {
  std::unique_ptr<Ad> ad;
  QPointer<cash_item_load> listener;
};
constinit RunWide<Video> kVideo;

// Null when the window has been deleted, which clears the QPointer, or when it is marked destroyed
// but its object still exists.
cash_item_load* Listener() {
  cash_item_load* shop = kVideo->listener;
  return shop && !shop->IsDestroyed() ? shop : nullptr;
}

AdEvents Events() {
  return {
      .loaded = [] { qDebug("HandleRewardBasedVideoLoaded event received"); },
      .failed_to_load =
          [](const QString& message) {
            qDebug().noquote()
                << "HandleRewardBasedVideoFailedToLoad event received with message: " + message;
          },
      .opened = [] { qDebug("HandleRewardBasedVideoOpened event received"); },
      .started = [] { qDebug("HandleRewardBasedVideoStarted event received"); },
      .rewarded =
          [](const QString& type, double amount) {
            if (cash_item_load* shop = Listener())
              shop->HandleRewardBasedVideoRewarded(type, amount);
          },
      .closed =
          [] {
            if (cash_item_load* shop = Listener()) shop->HandleRewardBasedVideoClosed();
          },
      .leaving_application = [] { qDebug("HandleRewardBasedVideoLeftApplication event received"); },
  };
}

}  // namespace

void Listen(cash_item_load& shop) {
  kVideo->listener = &shop;
  // The handlers look the listener up at each event, so a later window needs only the assignment
  // above and not a new ad.
  if (!kVideo->ad) {
    kVideo->ad = Services().ads->Create(AdKind::RewardedVideo,
                                        AdmonIDControl::GetAdUnitIdRewardVideo(), Events());
  }
}

void Request() {
  if (kVideo->ad) kVideo->ad->Load({});
}

bool IsLoaded() { return kVideo->ad && kVideo->ad->IsLoaded(); }

void Show() {
  if (kVideo->ad) kVideo->ad->Show();
}

}  // namespace velomar::RewardedVideo
