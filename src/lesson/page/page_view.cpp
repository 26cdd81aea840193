/*
 * Fills the parts that lesson pages share and passes their taps to the player. FillSlideFrame
 * calls FillFrame for the dots and the close button, then adds the number, the title and the
 * paging buttons. The pages turn nothing themselves: closing and paging go to
 * slide_load_control::Current().
 */
#include "lesson/page/page_view.h"

#include "core/media/media.h"
#include "core/text/text_functions.h"
#include "lesson/page/slide_layout_resize.h"
#include "lesson/page/slide_page_control.h"
#include "lesson/player/slide_load_control.h"

namespace velomar {

bool PageView::IsCurrent() const {
  const auto* player = Self().GetAbove<slide_load_control>();
  // `current_slide` counts from 0 and `slide_number` from 1, so 2 matches page 3. Without a player
  // above it, a page is never current.
  return player != nullptr && player->current_slide + 1 == Info().slide_number;
}

void PageView::FillFrame() {
  Child("PageSlider")
      .Get<slide_page_control>()
      ->SetSlide_Paging(total_slide_count, this_slide_count);
  OnRelease("btnBack", [this](Element* button) { onClick_btnClose(button); });
}

void PageView::onClick_btnClose(Element* ButtonImage) {
  slide_load_control::Current().onClick_btnClose(ButtonImage);
}

void PageView::OnRelease(const QString& name, std::function<void(Element*)> handler) {
  Element& button = Child(name);
  // The button's address is bound as the handler's first argument, so the element must outlive its
  // trigger.
  button.SetTrigger(PointerEvent::Up, this, std::bind_front(std::move(handler), &button));
}

void PageView::PlayVoice(Element& button, const QString& voice_name) {
  Pulse(button.Find("Icon"), Click::Silent);
  Run(CommonUtility::AudioSourceDownload(voice_name, &button.Ensure<AudioSource>(), &button));
}

void SlidePage::FillSlideFrame(const QString& page_number, const QString& title) {
  FillFrame();
  // Step "2" and page "3" give "2-3".
  Self().SetText("SlideNo", step_number + '-' + page_number);
  Self().SetText("SlideTitle", title);
  // A page with `this_slide_count` 0 hides its left button, though the handler is bound all the
  // same.
  Self().SetShown("LeftButton", this_slide_count > 0);
  OnRelease("LeftButton", [this](Element* button) { btn_Prev_Click(button); });
  OnRelease("RightButton", [this](Element* button) { btn_Next_Click(button); });
}

void SlidePage::FitToScreen() { Self().Ensure<slide_layout_resize>().SetSlideLayoutResize(); }

void SlidePage::FillDescription(const QString& name, const QString& text) {
  Self().SetShown(name, !text.isEmpty());
  Self().SetText(name, WithLineBreaks(text));
}

void SlidePage::FillPicture(const QString& name, const QString& picture) {
  Self().SetShown(name, !picture.isEmpty());
  ShowPicture(Child(name), picture);
}

void SlidePage::btn_Next_Click(Element* ButtonImage) {
  // The player is looked up when the callback runs, not when the button is pressed.
  AfterPress(ButtonImage, Click::Silent, [] { slide_load_control::Current().Next_Slide_Move(); });
}

void SlidePage::btn_Prev_Click(Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Silent, [] { slide_load_control::Current().Prev_Slide_Move(); });
}

}  // namespace velomar
