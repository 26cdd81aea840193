/*
 * Turns finger movement into page turns, checked on every update and handed to the player's
 * TurnByGesture. One component reads swipes beside the player; the other measures a drag from
 * press to release on its own element.
 */
#include "lesson/player/gesture_pagers.h"

#include "lesson/player/slide_load_control.h"

namespace velomar {

void slide_slide_effect::Update() {
  auto& player = *Self().Get<slide_load_control>();
  if (!player.IsSwipeEnable || !player.IsSlideActiveMode) return swipes_.Cancel();
  player.TurnByGesture(swipes_.Read());
}

Swipe JudgeDrag(QPointF direction) {
  constexpr double kThreshold = 100;
  // A drag of (-150, 40) goes forward, while (100, 0) and (150, 101) do nothing.
  if (std::abs(direction.y()) > kThreshold || std::abs(direction.x()) <= kThreshold)
    return Swipe::None;
  return direction.x() > 0 ? Swipe::Back : Swipe::Forward;
}

void slide_scrollview_move::Update() {
  const TouchInfo touch = TouchUtility::GetTouch();
  const QPointF position = TouchUtility::GetTouchPosition();
  if (touch == TouchInfo::Began) {
    const bool is_here = Self().IsDrawn() && Self().ScreenRect().contains(position);
    // A press elsewhere clears the start, so its release is ignored.
    startPos = is_here ? std::optional(position) : std::nullopt;
  } else if (touch == TouchInfo::Ended && startPos) {
    // Taking the start out also empties it, so one press turns at most one page.
    const QPointF direction = position - *std::exchange(startPos, std::nullopt);
    if (auto* player = Self().GetAbove<slide_load_control>())
      player->TurnByGesture(JudgeDrag(direction));
  }
}

}  // namespace velomar
