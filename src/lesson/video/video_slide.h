// The video slide: a still of the lesson video, which plays full screen in landscape, and a link to
// the channel. Playing it completes a step that has no graded page.
#pragma once

#include "lesson/page/page_view.h"

namespace velomar {

class slide_template3_play : public SlidePage {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate3Play)

 public:
  void SetDetailData(const Record& DetailData) override;

 private:
  void onClick_btnPlay(const QString& slide_youtube, Element* ButtonImage, bool study_flag);
};

}  // namespace velomar
