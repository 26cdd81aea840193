/*
 * Shows the promotion banner to learners who are no longer new, if there is a picture for it. The
 * control waits below at kStartY, and the picture's callback starts the glide to its resting
 * place.
 */
#include "study/bars/sub_menu_control.h"

#include "core/effects/small_effects.h"
#include "core/prefs/preferences.h"
#include "core/settings/app_const.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

constexpr double kStartY = -900;
constexpr double kRestY = -460;

// The banner may rest a few units short of its place, where the easing stops it.
struct SlideIn : Glide {
  SlideIn() : Glide(Qt::Vertical, /*rate=*/3, Rest::NearTarget) {}
};

}  // namespace

void sub_menu_control::Start() {
  Self().SetShown(!CommonUtility::IsNewLearner());
  if (Self().IsShown()) SetBannerImage();
}

void sub_menu_control::SetBannerImage() {
  Self().SetShown("BannerImageParent", !AppConst->BANNER_IMAGE.isEmpty());
  if (AppConst->BANNER_IMAGE.isEmpty()) return;
  // Set before the picture is requested, so that the glide starts from here however soon the
  // callback comes.
  Self().SetPosition({0, kStartY});
  Element& image = Child("BannerImage");
  ShowPicture(image, AppConst->BANNER_IMAGE, [this] { SetBannerImagePosition(); });
  // A banner without a link stays a mere picture: it gets no trigger.
  if (AppConst->BANNER_URL.isEmpty()) return;
  image.SetTrigger(PointerEvent::Up, this,
                   [this, &image] { onClick_btnBannerImage(AppConst->BANNER_URL, &image); });
}

void sub_menu_control::SetBannerImagePosition() {
  // A larger newPlusPosition means a lower rest: 40 gives -500.
  Self().Ensure<SlideIn>().GlideTo({0, kRestY - AppConst->newPlusPosition});
}

void sub_menu_control::onClick_btnBannerImage(const QString& link, Element* image) {
  AfterPress(image, Click::Silent, [link] {
    LogEvent("promotion_banner_click");
    Device::OpenAddress(link);
  });
}

}  // namespace velomar
