// The two ways in which a finger pages the player.
#pragma once

#include "core/effects/touch_utility.h"
#include "platform/scene/component.h"

namespace velomar {

// Beside the player: a swipe anywhere on the screen, in the steps that allow swipes.
class slide_slide_effect : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideSlideEffect)

 protected:
  void Update() override;

 private:
  SwipeReader swipes_;
};

// A drag of more than 100 units sideways and at most 100 up or down.
Swipe JudgeDrag(QPointF direction);

// On a scroll view inside a page: a sideways drag that starts there, in every step.
class slide_scrollview_move : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(SlideScrollviewMove)

 protected:
  void Update() override;

 private:
  std::optional<QPointF> startPos;
};

}  // namespace velomar
