/*
 * Fills the video page with its still, description and two buttons, one for the video and one for
 * the channel. Both buttons go through onClick_btnPlay, where study_flag chooses between the
 * embedded player and opening the address on the device.
 */
#include "lesson/video/video_slide.h"

#include "core/media/media.h"
#include "core/settings/app_const.h"
#include "lesson/player/slide_load_control.h"
#include "lesson/video/video_player.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

constexpr double kLineSpacing = 1.3;

}  // namespace

void slide_template3_play::SetDetailData(const Record& DetailData) {
  FillSlideFrame(DetailData);
  // Without a still of its own, the page keeps the view's.
  Element& still = Child("SlideImage1");
  const QString picture = DetailData.Text("slide_image2");
  if (!picture.isEmpty()) {
    Run(CommonUtility::PhotoImageDownload(picture, still.Size().toSize(), &still,
                                          PictureFit::Height));
  }

  const QString video = DetailData.Text("slide_text4");
  Element& play = Child("btnYoutube");
  // An empty link has no id either, so the button is disabled in that case too.
  play.SetInteractable(!VideoIdOf(video).isEmpty());
  if (!video.isEmpty()) {
    OnRelease("btnYoutube",
              [this, video](Element* button) { onClick_btnPlay(video, button, true); });
  }
  Child("SlideDesc1").SetLineSpacing(kLineSpacing);
  FillDescription("SlideDesc1", DetailData.Text("slide_desc1"));

  QString channel = DetailData.Text("pronounce1");
  // A channel in the record wins over the one set for its level.
  if (channel.isEmpty()) channel = AppConst->GetYouTubeChannel(DetailData.Id("level_seq"));
  OnRelease("btnChannnel",
            [this, channel](Element* button) { onClick_btnPlay(channel, button, false); });
  FitToScreen();
}

void slide_template3_play::onClick_btnPlay(const QString& slide_youtube, Element* ButtonImage,
                                           bool study_flag) {
  AfterPress(ButtonImage, Click::Silent, [this, slide_youtube, study_flag] {
    if (!study_flag) {
      Device::OpenAddress(slide_youtube);
      return;
    }
    // A link without a video does nothing, and leaves the screen as it is.
    if (VideoIdOf(slide_youtube).isEmpty()) return;
    auto& lesson = slide_load_control::Current();
    // In a step without graded pages, starting the video is what completes it; the report does not
    // wait for the end. The id is checked before this, so a link without a video completes
    // nothing.
    if (lesson.IsAutoClearStep) lesson.Step_Auto_Compalete_Call();
    Self().Ensure<VideoPlayer>().Play(slide_youtube);
  });
}

}  // namespace velomar
