#include "platform/scene/probe.h"

#include <QAnimationDriver>
#include <QGuiApplication>
#include <ranges>

#include "platform/device/clock.h"
#include "platform/scene/stage.h"
#include "platform/ui/controls.h"

namespace velomar::Probe {
namespace {

qint64 FrameClockMilliseconds() { return qRound64(Time::SinceStart() * 1000); }

class FrameClockAnimations final : public QAnimationDriver {
 public:
  qint64 elapsed() const override { return now_ - started_at_; }
  void advance() override {
    now_ = FrameClockMilliseconds();
    if (isRunning()) QAnimationDriver::advance();
  }

 protected:
  void start() override {
    started_at_ = now_;
    QAnimationDriver::start();
  }

 private:
  qint64 now_ = 0;
  qint64 started_at_ = 0;
};

Node& ScreenNode() { return Stage::Current().screen_node(); }

bool TakesPress(const QQuickItem& item) {
  const auto* node = qobject_cast<const Node*>(&item);
  return node ? node->StopsPointer() : item.inherits("QQuickTextEdit");
}

QQuickItem* ItemAt(QQuickItem& item, QPointF point) {
  if (!item.isVisible()) return nullptr;
  const bool inside = item.contains(item.mapFromItem(&ScreenNode(), point));
  if (item.clip() && !inside) return nullptr;
  const QList<QQuickItem*> children = item.childItems();
  for (QQuickItem* child : children | std::views::reverse) {
    if (QQuickItem* hit = ItemAt(*child, point)) return hit;
  }
  return inside && TakesPress(item) ? &item : nullptr;
}

}  // namespace

Element& Root() { return *ScreenNode().element(); }

QRectF VisibleRect(const Element& element) {
  if (!element.IsDrawn()) return {};
  QRectF rect = ScreenNode().boundingRect();
  for (const QQuickItem* item = &element.node(); item != nullptr; item = item->parentItem()) {
    if (item == &element.node() || item->clip()) {
      rect &= item->mapRectToItem(&ScreenNode(), item->boundingRect());
    }
  }
  return rect;
}

Element* ElementAt(QPointF point) {
  for (QQuickItem* item = ItemAt(ScreenNode(), point); item != nullptr; item = item->parentItem()) {
    if (auto* node = qobject_cast<Node*>(item)) return node->element();
  }
  return nullptr;
}

bool IsTappable(const Element& element) {
  const QRectF rect = VisibleRect(element);
  return element.node().IsTappable() && !rect.isEmpty() && ElementAt(rect.center()) == &element;
}

bool Overflows(const Element& text) { return text.node().property("overflows").toBool(); }

void Send(Touch touch, QPointF point) {
  constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove,
                                     QEvent::MouseButtonRelease};
  const QPointF in_window = ScreenNode().mapToScene(point);
  QMouseEvent event(kTypes[int(touch)], in_window, in_window,
                    Stage::Current().mapToGlobal(in_window),
                    touch == Touch::Move ? Qt::NoButton : Qt::LeftButton,
                    touch == Touch::Release ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
  // Scroll views take their speed from the timestamps.
  event.setTimestamp(FrameClockMilliseconds());
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

void PressBackKey() {
  QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QCoreApplication::sendEvent(&Stage::Current(), &event);
}

bool TypeInto(Element& field, const QString& text) {
  const auto inputs = field.GetAllBelow<InputField>();
  if (inputs.empty() || inputs.front()->editor().property("readOnly").toBool()) return false;
  QObject& editor = inputs.front()->editor();
  QMetaObject::invokeMethod(&editor, "clear");
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(&editor, &event);
  return true;
}

std::shared_ptr<QObject> BindAnimationsToFrameClock() {
  auto driver = std::make_shared<FrameClockAnimations>();
  driver->install();
  return driver;
}

void AdvanceAnimations(QObject& binding) { static_cast<FrameClockAnimations&>(binding).advance(); }

}  // namespace velomar::Probe
