// How far a text or an icon stands out from what lies behind it, by the relative luminance that
// screens are judged by, and the choice of an ink that reads on a given fill.
#pragma once

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>
#include <QVariantList>

namespace velomar {

// Texts and icons on controls stand out at least this far from what they lie on.
inline constexpr double kReadableContrast = 4.5;

// 0 for black to 1 for white, from the colour's channels turned back into light.
double RelativeLuminance(QColor colour);
// From 1, for two colours of the same luminance, to 21, for black on white; the order is free.
double ContrastRatio(QColor a, QColor b);

class Contrast : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON

 public:
  // The first of `inks` that reads on `fill`, or else the one that stands out most. A see-through
  // fill is taken as it shows on white, and a clear one leaves the first ink as it is.
  Q_INVOKABLE static QColor readable(QColor fill, const QVariantList& inks);
};

}  // namespace velomar
