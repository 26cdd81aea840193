// The screen as the app sees it: one pixel is one canvas unit.
#pragma once

#include <QtQmlIntegration/qqmlintegration.h>

#include <QObject>
#include <QSizeF>

namespace velomar {
namespace Screen {

// The area that views are laid out on. It is centred on the screen and always fits whole.
inline constexpr QSizeF kCanvas(1080, 1920);

enum class Orientation { Portrait, LandscapeLeft };

QSizeF Size();
double Dpi();

Orientation CurrentOrientation();
// Landscape turns the window.
void SetOrientation(Orientation orientation);

// Keeps the display from going to sleep, where the desktop offers a way to.
void SetNeverSleep(bool never_sleep);
bool NeverSleeps();

// Writes the screen as a PNG file; false when that fails.
bool Capture(const QString& path);

}  // namespace Screen

// Tells views how large a background must be to fill the screen.
class Display : public QObject {
  Q_OBJECT
  QML_ELEMENT
  QML_SINGLETON
  Q_PROPERTY(QSizeF size READ size NOTIFY sizeChanged)
  // Window pixels to the canvas unit.
  Q_PROPERTY(double zoom READ zoom NOTIFY zoomChanged)

 public:
  Display();
  static QSizeF size() { return Screen::Size(); }
  static double zoom();

 signals:
  void sizeChanged();
  void zoomChanged();
};

}  // namespace velomar
