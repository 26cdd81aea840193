// The lobby's arithmetic: versions and screen shapes.
#pragma once

#include <QSize>
#include <QString>
#include <compare>

namespace velomar {

// Part by part when both have as many parts; otherwise as whole numbers without their dots.
std::strong_ordering CompareVersions(const QString& one, const QString& other);

// Only one of the two applies to a screen; the other is 0.
struct ScreenOffsets {
  double plus = 0;
  double extend = 0;
};
ScreenOffsets OffsetsOf(QSize screen);

}  // namespace velomar
