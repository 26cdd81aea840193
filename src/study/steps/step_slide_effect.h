// The carousel of step cards: their row, the enlarged one in the middle, and the swipes.
#pragma once

#include "core/effects/touch_utility.h"
#include "lesson/player/neighbours.h"
#include "platform/scene/component.h"

namespace velomar {

class step_slide_effect : public Component, public StepCarousel {
  Q_OBJECT
  QML_NAMED_ELEMENT(StepSlideEffect)

 public:
  // Replaces the cards by empty ones, "Step0" in the middle.
  void Build(int step_count);
  void Next_Move_Step() override { MoveTo(current_step + 1); }
  void Pre_Move_Step() { MoveTo(current_step - 1); }

 protected:
  void Update() override;

 private:
  void MoveTo(int index);
  void MarkCurrent();
  std::vector<Element*> Cards() const { return Child("ScrollViewList").Children(); }

  int current_step = 0;
  SwipeReader swipes_;
};

// Sizes one step card for the screen and for its place in the carousel.
class step_view_layout_resize : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(StepViewLayoutResize)

 public:
  void SetEnlarged(bool enlarged);

 protected:
  void Awake() override;
};

}  // namespace velomar
