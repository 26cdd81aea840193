// The primary pointer read as a finger, and swipes made with it.
#pragma once

#include <QPointF>
#include <optional>

namespace velomar {

enum class TouchInfo { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4, None = 99 };

namespace TouchUtility {

TouchInfo GetTouch();
// Screen pixels from the bottom left; (0, 0) while nothing touches.
QPointF GetTouchPosition();
// The same point on the canvas, measured from its centre.
QPointF GetTouchWorldPosition();

// Makes a drag begin after half a centimetre.
void SetDragThreshold();

}  // namespace TouchUtility

// A finger moving right pages back; one moving left pages forward.
enum class Swipe { None, Back, Forward };

// A stroke of more than 100 pixels within 45 degrees of the horizontal.
Swipe JudgeSwipe(QPointF start, QPointF end);

class SwipeReader {
 public:
  // To be called on every frame in which swipes count; answers on the frame the finger lifts.
  Swipe Read();
  // Lets the stroke under way count for nothing.
  void Cancel() { touchStartPos.reset(); }

 private:
  std::optional<QPointF> touchStartPos;
};

}  // namespace velomar
