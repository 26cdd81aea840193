/*
 * Feeds a video slide with links that hold no usable video and checks that tapping its button does
 * not turn the screen, while the channel button still opens its address.
 */
#include <gtest/gtest.h>

#include "lesson/page/page_view.h"
#include "platform/device/screen.h"
#include "tests/support/sandbox.h"

namespace velomar {
namespace {

using VideoSlide = Sandbox;

TEST_F(VideoSlide, ALinkWithoutAUsableVideoLeavesTheScreenAsItIs) {
  Element& view = Add("Prefab/SlideTemplate3View");
  for (const char* link : {"https://youtu.be/", "https://youtu.be/ab$cd", "short"}) {
    view.Get<PageView>()->SetDetailData({{"slide_sort", 1},
                                         {"slide_title", "Vowels"},
                                         {"slide_text4", link},
                                         {"pronounce1", "https://example.com/channel"}});
    Frames();
    app_->Tap("btnYoutube");  // Greyed, and it may not even take the tap.
    Wait(1);
    EXPECT_EQ(Screen::CurrentOrientation(), Screen::Orientation::Portrait) << link;
  }
  Tap("btnChannnel");
  Wait(0.5);
  // The list covers the whole test, so this also shows that none of the three video taps opened an
  // address.
  EXPECT_EQ(app_->opened_addresses(), QStringList{"https://example.com/channel"});
}

}  // namespace
}  // namespace velomar
