/*
 * Fits a fixed area of scene units into the window and turns window events into input that is read
 * frame by frame. The constructor, a turn and a resize all go through FitScreen, which scales and
 * centres the clipped frame and then places the screen node that fills it. Mouse and back key
 * events are noted as they arrive, and LatchInput hands them on one step at a time.
 */
#include "platform/scene/stage.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyleHints>

namespace velomar {
namespace {

constexpr double kShareOfDesktop = 0.9;

Stage* current_stage = nullptr;

double ScaleToFit(QSizeF content, QSizeF room) {
  return std::min(room.width() / content.width(), room.height() / content.height());
}

}  // namespace

// The portrait area has the display's shape and just contains the canvas. Were the canvas 1000 by
// 2000 and the display 500 by 1200, the scale would be 0.5 and the area 1000 by 2400.
Stage::Stage(QSize display)
    : portrait_(QSizeF(display) / ScaleToFit(Screen::kCanvas, display)),
      frame_(std::make_unique<QQuickItem>()) {
  current_stage = this;
  setTitle(QGuiApplication::applicationDisplayName());
  setColor(Qt::black);
  frame_->setParentItem(contentItem());
  frame_->setTransformOrigin(QQuickItem::TopLeft);
  frame_->setClip(true);
  screen_ = new Node(frame_.get());
  screen_->SetStretch(Node::Fill);
  resize(display);
  FitScreen();
}

Stage::~Stage() { current_stage = nullptr; }

Stage& Stage::Current() { return *current_stage; }

void Stage::Turn(Screen::Orientation orientation) {
  if (std::exchange(orientation_, orientation) == orientation) return;
  resize(size().transposed());
  FitScreen();
}

void Stage::ShowOnDesktop() {
  const QSizeF room = QSizeF(screen()->availableSize()) * kShareOfDesktop;
  resize((portrait_ * std::min(1.0, ScaleToFit(portrait_, room))).toSize());
  show();
  requestActivate();
}

void Stage::resizeEvent(QResizeEvent* event) {
  QQuickWindow::resizeEvent(event);
  FitScreen();
}

void Stage::FitScreen() {
  const QSizeF units =
      orientation_ == Screen::Orientation::Portrait ? portrait_ : portrait_.transposed();
  const double scale = ScaleToFit(units, size());
  contentItem()->setSize(size());
  frame_->setSize(units);
  frame_->setScale(scale);
  // Centres the frame on whole pixels: 1000 by 2400 units in an 800 by 1200 window scale by 0.5 to
  // 500 pixels across, which leaves 150 on either side.
  frame_->setPosition({std::floor((width() - units.width() * scale) / 2 + 0.5),
                       std::floor((height() - units.height() * scale) / 2 + 0.5)});
  screen_->Place();
  SetDragThreshold(drag_threshold_);
}

void Stage::SetInputEnabled(bool enabled) {
  input_enabled_ = enabled;
  // Taking the grab away makes a pressed node forget its press, so the later release does not
  // count as a tap.
  if (QQuickItem* pressed = mouseGrabberItem(); pressed && !enabled) pressed->ungrabMouse();
}

void Stage::SetDragThreshold(int units) {
  drag_threshold_ = units;
  QGuiApplication::styleHints()->setStartDragDistance(qRound(units * Zoom()));
}

bool Stage::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      // A press that began earlier must still end, or the pointer would stay down for good.
      if (!input_enabled_ && event->type() != QEvent::MouseButtonRelease) return true;
      Note(*static_cast<QMouseEvent*>(event));
      break;
    case QEvent::KeyPress:
      if (const auto* key = static_cast<QKeyEvent*>(event);
          key->key() == Qt::Key_Escape || key->key() == Qt::Key_Back) {
        back_waiting_ |= !key->isAutoRepeat();
        return true;
      }
      break;
    default: break;
  }
  return QQuickWindow::event(event);
}

void Stage::Note(const QMouseEvent& event) {
  const QPointF point = screen_->mapFromScene(event.position());
  // Input positions count upwards from the bottom edge, while Qt's count down from the top.
  pointer_position_ = {point.x(), screen_->height() - point.y()};
  if (event.button() != Qt::LeftButton) return;
  const bool down = event.type() == QEvent::MouseButtonPress;
  pointer_changes_.push_back(
      {down ? Input::Phase::Pressed : Input::Phase::Released, pointer_position_});
}

void Stage::LatchInput() {
  back_pressed_ = std::exchange(back_waiting_, false);
  // One change is taken per frame, so a press and release that arrive together are still seen as
  // Pressed and, a frame later, Released. With the queue empty, Pressed becomes Held and Released
  // becomes None.
  if (!pointer_changes_.empty()) {
    pointer_ = pointer_changes_.front();
    pointer_changes_.pop_front();
    return;
  }
  const bool down = pointer_.phase == Input::Phase::Pressed || pointer_.phase == Input::Phase::Held;
  pointer_ = {down ? Input::Phase::Held : Input::Phase::None, pointer_position_};
}

}  // namespace velomar
