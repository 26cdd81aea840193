// The lobby's arithmetic: versions, screen shapes and what a refused reply shows.
#pragma once

#include <QSize>
#include <QString>
#include <compare>

namespace velomar {

// Part by part when both have as many parts; otherwise as whole numbers without their dots.
std::strong_ordering CompareVersions(const QString& one, const QString& other);

// Whether a refused reply's body reads as a server's own short message, which the lobby shows as it
// is: one short line of printable text that is no markup and no JSON.
bool IsShortPlainText(const QString& body);

// Only one of the two applies to a screen; the other is 0.
struct ScreenOffsets {
  double plus = 0;
  double extend = 0;
};
ScreenOffsets OffsetsOf(QSize screen);

}  // namespace velomar
