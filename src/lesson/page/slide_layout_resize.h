// Spreads lesson pages and the views that end a step or a stage over a tall screen.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

class slide_layout_resize : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideLayoutResize)

 public:
  // Each call shifts the view again, so a page makes one, when it is filled.
  void SetSlideLayoutResize();
  void SetQuizLayoutResize();

 protected:
  // The three views that stand in the scene are known by their names.
  void Start() override;
};

}  // namespace velomar
