#include "study/news/twitter_share_control.h"

#include <QFile>

#include "core/settings/app_const.h"
#include "platform/device/screen.h"
#include "platform/services/services.h"
#include "platform/storage/files.h"

namespace velomar {
namespace {

// A picture that cannot be written by then will not be.
constexpr double kMostSecondsForPicture = 3;

QString Common_Share() { return LanguageText::GetDisplayText("Common_Share"); }

}  // namespace

QString TwitterShareControl::PicturePath() { return Folders::Persistent() + "/twitter_share.png"; }

void TwitterShareControl::PushShareButton(Element* image) {
  if (sharing_.IsRunning()) return;
  Pulse(image, Click::Audible);
  sharing_ = Run(Share());
}

Routine TwitterShareControl::Share() {
  co_await Seconds(kPressDelay);
  const QString path = PicturePath();
  const double give_up = Time::SinceStart() + kMostSecondsForPicture;
  // An old picture must not go out in place of the new one.
  while ((QFile::exists(path) && !QFile::remove(path)) || !Screen::Capture(path)) {
    if (Time::SinceStart() > give_up) {
      ShowMessage({Common_Share(), kRequestFailed});
      co_return;
    }
    co_await NextFrame();
  }
  co_await NextFrame();
  Services().share->Share(AppConst->GetShareMessage(), path);
}

}  // namespace velomar
