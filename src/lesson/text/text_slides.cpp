/*
 * Fills the plain text pages from a slide record. FillSections does the shared work for two
 * numbered sections, and the page classes add their line spacing and, for one of them, the article
 * button.
 */
#include "lesson/text/text_slides.h"

#include "core/settings/app_const.h"
#include "platform/device/device.h"

namespace velomar {
namespace {

constexpr double kPlainLines = 1;
constexpr double kAiryLines = 1.3;

}  // namespace

void TextSlide::FillSections(const Record& slide, double line_spacing) {
  struct Section {
    const char* number;
    const char* description;
    const char* picture;
    const char* voice;
  };
  // The number is the suffix of the element names: "2" fills SlideDesc2, SlideImage2 and
  // btnVoice2. Another section needs a row here and those three elements in the view.
  constexpr Section kSections[] = {{"1", "slide_desc1", "slide_image1", "voice_name1"},
                                   {"2", "slide_desc2", "slide_image2", "voice_name2"}};

  FillSlideFrame(slide);
  for (const Section& section : kSections) {
    const QString number = section.number;
    const QString voice = slide.Text(section.voice);
    Child("SlideDesc" + number).SetLineSpacing(line_spacing);
    FillDescription("SlideDesc" + number, slide.Text(section.description));
    FillPicture("SlideImage" + number, slide.Text(section.picture));
    Self().SetShown("btnVoice" + number, !voice.isEmpty());
    // The voice name is captured by value, as the local is gone by the time the button is
    // released.
    OnRelease("btnVoice" + number, [this, voice](Element* button) { PlayVoice(*button, voice); });
  }
  FitToScreen();
}

void slide_template1_play::SetDetailData(const Record& DetailData) {
  FillSections(DetailData, AppConst->IsJapaneseEdition() ? kPlainLines : kAiryLines);
}

void slide_template10_play::SetDetailData(const Record& DetailData) {
  const QString article = DetailData.Text("pronounce2");
  Self().SetShown("btnBlogURL", !article.isEmpty());
  OnRelease("btnBlogURL", [this, article](Element* button) { onClick_btnPlay(article, button); });
  FillSections(DetailData, kPlainLines);
}

void slide_template10_play::onClick_btnPlay(const QString& slide_blog_urll, Element* ButtonImage) {
  AfterPress(ButtonImage, Click::Silent,
             [slide_blog_urll] { Device::OpenAddress(slide_blog_urll); });
}

}  // namespace velomar
