/*
 * Turns the primary pointer into touch phases and points, and a stroke into a page turn.
 * SwipeReader keeps the point where a press began and, when the finger lifts, hands it with the
 * last point to JudgeSwipe, which looks only at the stroke's length and direction.
 */
#include "core/effects/touch_utility.h"

#include <QtMath>
#include <utility>

#include "platform/device/input.h"
#include "platform/device/screen.h"

namespace velomar {
namespace TouchUtility {

TouchInfo GetTouch() {
  switch (Input::PrimaryPointer().phase) {
    case Input::Phase::Pressed: return TouchInfo::Began;
    case Input::Phase::Held: return TouchInfo::Moved;
    case Input::Phase::Released: return TouchInfo::Ended;
    case Input::Phase::None: break;
  }
  return TouchInfo::None;
}

QPointF GetTouchPosition() {
  return GetTouch() == TouchInfo::None ? QPointF() : Input::PrimaryPointer().position;
}

QPointF GetTouchWorldPosition() { return GetTouchPosition() - QRectF({}, Screen::Size()).center(); }

void SetDragThreshold() {
  constexpr double dragThresholdCM = 0.5;
  constexpr double kCentimetresPerInch = 2.54;
  Input::SetDragThreshold(int(dragThresholdCM * Screen::Dpi() / kCentimetresPerInch));
}

}  // namespace TouchUtility

Swipe JudgeSwipe(QPointF start, QPointF end) {
  constexpr double minSwipeDistancePixels = 100;
  const QPointF stroke = end - start;
  if (std::hypot(stroke.x(), stroke.y()) <= minSwipeDistancePixels) return Swipe::None;
  // Clockwise from the upper right diagonal: right, down, left, up.
  const double angle =
      std::fmod(qRadiansToDegrees(std::atan2(stroke.x(), stroke.y())) + 360 - 45, 360);
  // A stroke of (200, 0) has the angle 90, less 45 is 45: quarter 0, Back. A stroke of (-200, 0)
  // gives -90 + 360 - 45 = 225: quarter 2, Forward.
  constexpr Swipe kByQuarter[] = {Swipe::Back, Swipe::None, Swipe::Forward, Swipe::None};
  return kByQuarter[int(angle / 90)];
}

Swipe SwipeReader::Read() {
  const TouchInfo touch = TouchUtility::GetTouch();
  if (touch == TouchInfo::Began) touchStartPos = TouchUtility::GetTouchPosition();
  if (touch == TouchInfo::Began || touch == TouchInfo::Moved) return Swipe::None;
  // Taking the start out as it is read lets one press give at most one swipe. A lift without a
  // start, as after Cancel, counts for nothing.
  const auto start = std::exchange(touchStartPos, std::nullopt);
  if (!start || touch != TouchInfo::Ended) return Swipe::None;
  return JudgeSwipe(*start, TouchUtility::GetTouchPosition());
}

}  // namespace velomar
