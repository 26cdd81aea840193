/*
 * Colours the tabs, places the bar and blinks the markers for the bottom bars.
 */
#include "core/controller/tab_bar.h"

#include "core/ads/banner_view_control.h"
#include "core/effects/small_effects.h"
#include "core/settings/app_const.h"

namespace velomar {
namespace {

constexpr Rgb kChosen{0, 71, 219};
constexpr Rgb kUnchosenText{74, 74, 74};
constexpr double kAboveBannerY = -1000;
constexpr double kAtBottomY = -1125;

}  // namespace

void HighlightTab(Element& tab, bool chosen) {
  for (Element* icon : tab.FindAll("Icon")) icon->SetTint(chosen ? kChosen : kWhite);
  tab.SetTextColor(chosen ? kChosen : kUnchosenText);
}

void PlaceTabBar(Element& bar) {
  const double y = BannerViewControl::SceneHasBanner() ? kAboveBannerY : kAtBottomY;
  // With an offset of 60 the bar lies at -1060 above a banner and at -1185 without one. The
  // difference of 125 equals kBannerHeight in the banner control.
  bar.SetPosition({0, y - AppConst->newPlusPosition});
}

void SetBlinking(Element& marker, bool blinking) {
  marker.SetShown(blinking);
  marker.Ensure<BlinkEffect>().isBlinkStart = blinking;
}

}  // namespace velomar
