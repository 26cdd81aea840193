// Lets the windows that are open together dim the screen once, however they stack.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// On a window that veils the screen behind it: clear while another veiled window is drawn in front
// of it, wherever in the scene or above it that one lies, so that only the window in front dims
// the screen and a stack of windows darkens it no more than one window does.
class SharedVeil : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged FINAL)

 public:
  bool covered() const { return covered_; }

 signals:
  void coveredChanged();

 protected:
  void Awake() override;
  // Decided once the frame's routines have opened and closed their windows, so that the frame in
  // which a window comes or goes is already drawn with one veil.
  void LateUpdate() override;

 private:
  bool covered_ = false;
};

}  // namespace velomar
