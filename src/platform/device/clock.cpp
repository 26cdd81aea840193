/*
 * Keeps the frame time that Advance moves on and the getters read; the wall clock comes from the
 * current devices instead.
 */
#include "platform/device/clock.h"

#include "platform/device/devices.h"
#include "platform/scene/run_wide.h"

namespace velomar::Time {
namespace {

struct FrameClock {
  double delta = 0;
  double since_start = 0;
  qint64 frame_count = 0;
};
constinit RunWide<FrameClock> kClock;

}  // namespace

double Delta() { return kClock->delta; }
double SinceStart() { return kClock->since_start; }
qint64 FrameCount() { return kClock->frame_count; }
QDateTime Now() { return CurrentDevices().wall_clock(); }

// The right side is read before it is assigned: after frames of 0.5 and 0.25 seconds the total is
// 0.75 and the count 2.
void Advance(double seconds) {
  *kClock = {seconds, kClock->since_start + seconds, kClock->frame_count + 1};
}

}  // namespace velomar::Time
