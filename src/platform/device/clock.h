// The frame clock and the wall clock.
#pragma once

#include <QDateTime>

namespace velomar::Time {

// Seconds since the previous frame.
double Delta();
// Seconds of running time; it stands still while the app is paused.
double SinceStart();
qint64 FrameCount();
// The device's local date and time.
QDateTime Now();

// Called by the engine as a frame begins.
void Advance(double seconds);

}  // namespace velomar::Time
