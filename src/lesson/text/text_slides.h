// The plain lesson pages: up to two descriptions, pictures and voices.
#pragma once

#include "lesson/page/page_view.h"

namespace velomar {

class TextSlide : public SlidePage {
  Q_OBJECT
  QML_ANONYMOUS

 protected:
  void FillSections(const Record& slide, double line_spacing);
};

class slide_template1_play : public TextSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate1Play)

 public:
  void SetDetailData(const Record& DetailData) override;
};

// The same with a button that opens an article.
class slide_template10_play : public TextSlide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideTemplate10Play)

 public:
  void SetDetailData(const Record& DetailData) override;

 private:
  void onClick_btnPlay(const QString& slide_blog_urll, Element* ButtonImage);
};

}  // namespace velomar
