/*
 * Eases a scroll view to its nearest page. The end of a drag picks the target, and each later
 * frame covers a share of the distance left until that is negligible or a new drag begins.
 */
#include "core/effects/scroll_rect_snap.h"

#include <cmath>

#include "platform/device/clock.h"

namespace velomar {

double NearestPage(double position, int pages) {
  if (pages < 2) return 0;
  const double last = pages - 1;
  // With 4 pages the stops are 0, 1/3, 2/3 and 1: position 0.4 gives floor(1.2 + 0.5) = 1, so 1/3.
  return std::clamp(std::floor(position * last + 0.5), 0.0, last) / last;
}

QPointF ScrollRectSnap::FindSnapPosition() const {
  const QPointF now = View().NormalizedPosition();
  return {View().ScrollsHorizontally() ? NearestPage(now.x(), horizontalPages) : now.x(),
          View().ScrollsVertically() ? NearestPage(now.y(), verticalPages) : now.y()};
}

void ScrollRectSnap::Start() {
  targetPosition = FindSnapPosition();
  connect(&View(), &ScrollView::dragBegan, this, [this] { isDrag = true; });
  connect(&View(), &ScrollView::dragEnded, this, [this] {
    targetPosition = FindSnapPosition();
    isDrag = false;
  });
}

void ScrollRectSnap::Update() {
  constexpr double smooth = 10;
  constexpr double kSettled = 1e-10;
  const QPointF now = View().NormalizedPosition();
  const QPointF left = targetPosition - now;
  if (isDrag || QPointF::dotProduct(left, left) < kSettled) return;
  // The cap at 1 keeps a frame longer than 0.1 seconds from overshooting the target.
  View().SetNormalizedPosition(now + left * std::min(smooth * Time::Delta(), 1.0));
}

}  // namespace velomar
