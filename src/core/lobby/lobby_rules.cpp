/*
 * Judges versions, screen shapes and reply texts without keeping state, so each answer follows
 * from the arguments alone.
 */
#include "core/lobby/lobby_rules.h"

#include <algorithm>

#include <QStringList>

namespace velomar {

std::strong_ordering CompareVersions(const QString& one, const QString& other) {
  const QStringList left = one.split('.');
  const QStringList right = other.split('.');
  // 1.10 against 1.9 compares part by part, 10 over 9; 1.2 against 1.2.1 compares 12 with 121.
  if (left.size() != right.size()) return left.join("").toInt() <=> right.join("").toInt();
  return std::lexicographical_compare_three_way(
      left.begin(), left.end(), right.begin(), right.end(),
      [](const QString& a, const QString& b) { return a.toInt() <=> b.toInt(); });
}

ScreenOffsets OffsetsOf(QSize screen) {
  constexpr double kCanvasAspect = 16.0 / 9;
  // The division is between whole numbers and needs a width above 0: 1080 by 2400 gives 2 and plus
  // = (2400 - 1920) / 3 = 160.
  if (screen.height() / screen.width() >= 2) {
    return {.plus = (screen.height() - kCanvasAspect * screen.width()) / 3};
  }
  return {.extend = (screen.width() - screen.height() / kCanvasAspect) / 2};
}

bool IsShortPlainText(const QString& body) {
  constexpr qsizetype kLongestMessage = 160;
  const QString text = body.trimmed();
  if (text.isEmpty() || text.size() > kLongestMessage) return false;
  if (text.startsWith('{') || text.startsWith('[')) return false;
  // A newline is not printable, so a text of several lines fails here.
  return std::ranges::all_of(text, [](QChar c) { return c.isPrint() && c != '<' && c != '>'; });
}

}  // namespace velomar
