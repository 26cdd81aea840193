// The page dots of a lesson page and of the step cards.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

class slide_page_control : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlidePageControl)

 public:
  void SetSlide_Paging(int total_page, int current_page);
};

}  // namespace velomar
