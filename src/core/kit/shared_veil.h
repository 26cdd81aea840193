// Lets windows that are open together dim the screen once, under the window in front.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// On a veiled window: clear while another veiled window is open in front of it in the same
// parent, so that windows opened together do not darken the screen each by as much again.
class SharedVeil : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool covered READ covered NOTIFY coveredChanged FINAL)

 public:
  bool covered() const { return covered_; }

 signals:
  void coveredChanged();

 protected:
  void Update() override;

 private:
  bool covered_ = false;
};

}  // namespace velomar
