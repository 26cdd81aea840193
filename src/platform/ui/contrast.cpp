/*
 * Computes luminance and contrast from sRGB channels, and picks an ink by them. The fill is first
 * laid over white, since a contrast ratio needs an opaque ground.
 */
#include "platform/ui/contrast.h"

#include <algorithm>
#include <cmath>

namespace velomar {
namespace {

// Undoes the sRGB curve, which is a straight line near black and a power above: 0.5 becomes about
// 0.214.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// The colour as it shows over white.
QColor OverWhite(QColor colour) {
  const double alpha = colour.alphaF();
  // Black at a quarter opacity gives 0 * 0.25 + 0.75 = 0.75 in each channel.
  const auto mixed = [alpha](double channel) { return channel * alpha + (1 - alpha); };
  return QColor::fromRgbF(float(mixed(colour.redF())), float(mixed(colour.greenF())),
                          float(mixed(colour.blueF())));
}

}  // namespace

double RelativeLuminance(QColor colour) {
  return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) +
         0.0722 * Linear(colour.blueF());
}

double ContrastRatio(QColor a, QColor b) {
  const double one = RelativeLuminance(a);
  const double other = RelativeLuminance(b);
  return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor Contrast::readable(QColor fill, const QVariantList& inks) {
  if (inks.isEmpty()) return {};
  if (fill.alpha() == 0) return inks.front().value<QColor>();
  const QColor ground = OverWhite(fill);
  QColor best;
  double best_ratio = 0;
  for (const QVariant& entry : inks) {
    const QColor ink = entry.value<QColor>();
    const double ratio = ContrastRatio(ink, ground);
    // Order beats strength: the first ink to reach 4.5 wins, even if a later one stands out more.
    if (ratio >= kReadableContrast) return ink;
    if (ratio > best_ratio) {
      best = ink;
      best_ratio = ratio;
    }
  }
  return best;
}

}  // namespace velomar
