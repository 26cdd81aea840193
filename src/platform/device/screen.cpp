#include "platform/device/screen.h"

#include <QBuffer>
#include <QProcess>

#include "platform/scene/run_wide.h"
#include "platform/scene/stage.h"
#include "platform/storage/files.h"

namespace velomar {
namespace Screen {
namespace {

// Makes the canvas as wide as a phone held at arm's length appears on a desktop.
constexpr double kDpi = 160;

struct SleepPolicy {
  bool never_sleep = false;
};
constinit RunWide<SleepPolicy> kSleepPolicy;

}  // namespace

QSizeF Size() { return Stage::Current().screen_node().element()->Size(); }
double Dpi() { return kDpi; }

Orientation CurrentOrientation() { return Stage::Current().orientation(); }
void SetOrientation(Orientation orientation) { Stage::Current().Turn(orientation); }

void SetNeverSleep(bool never_sleep) {
  const Stage& stage = Stage::Current();
  if (std::exchange(kSleepPolicy->never_sleep, never_sleep) == never_sleep) return;
  if (!stage.isVisible()) return;
  // The suspension is tied to the window, so it cannot outlive the app.
  QProcess::startDetached("xdg-screensaver",
                          {never_sleep ? "suspend" : "resume", QString::number(stage.winId())});
}

bool NeverSleeps() { return kSleepPolicy->never_sleep; }

bool Capture(const QString& path) {
  QBuffer png;
  return Stage::Current().grabWindow().save(&png, "PNG") && Files::Write(path, png.data());
}

}  // namespace Screen

Display::Display() {
  const Node& screen = Stage::Current().screen_node();
  connect(&screen, &QQuickItem::widthChanged, this, &Display::sizeChanged);
  connect(&screen, &QQuickItem::heightChanged, this, &Display::sizeChanged);
  connect(screen.parentItem(), &QQuickItem::scaleChanged, this, &Display::zoomChanged);
}

double Display::zoom() { return Stage::Current().Zoom(); }

}  // namespace velomar
