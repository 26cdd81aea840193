// The window: scales the app's screen to fit, turns it, and watches raw pointer and key events.
#pragma once

#include <QQuickWindow>
#include <deque>

#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/node.h"

namespace velomar {

class Stage final : public QQuickWindow {
 public:
  // `display` is the device's portrait size in pixels.
  explicit Stage(QSize display);
  ~Stage() override;
  static Stage& Current();

  Node& screen_node() const { return *screen_; }
  Screen::Orientation orientation() const { return orientation_; }
  void Turn(Screen::Orientation orientation);
  void ShowOnDesktop();
  double Zoom() const { return frame_->scale(); }
  double PixelsPerUnit() const { return Zoom() * effectiveDevicePixelRatio(); }

  // Publishes the input that arrived since the last frame, one pointer change a frame so that even
  // the quickest tap is seen going down and coming up.
  void LatchInput();
  const Input::Pointer& pointer() const { return pointer_; }
  bool back_pressed() const { return back_pressed_; }
  // Disabling also cancels the press under way.
  void SetInputEnabled(bool enabled);
  // In canvas units; it follows the window's size.
  void SetDragThreshold(int units);

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FitScreen();
  void Note(const QMouseEvent& event);

  QSizeF portrait_;
  Screen::Orientation orientation_ = Screen::Orientation::Portrait;
  Node* screen_;  // Belongs to `frame_`.
  std::unique_ptr<QQuickItem> frame_;

  Input::Pointer pointer_;
  std::deque<Input::Pointer> pointer_changes_;
  QPointF pointer_position_;
  int drag_threshold_ = 30;
  bool back_waiting_ = false;
  bool back_pressed_ = false;
  bool input_enabled_ = true;
};

}  // namespace velomar
