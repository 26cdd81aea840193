// Raw input, polled once a frame beside the handlers of single elements.
#pragma once

#include "platform/scene/component.h"

namespace velomar::Input {

enum class Phase { None, Pressed, Held, Released };

struct Pointer {
  Phase phase = Phase::None;
  // Screen pixels from the bottom left.
  QPointF position;
};

Pointer PrimaryPointer();
// True during the one frame in which the back key went down. Only Android has that key.
bool BackKeyPressed();

// How far the pointer may travel, in screen pixels, before a press becomes a drag.
void SetDragThreshold(int pixels);
void SetEnabled(bool enabled);

// While an object with this component exists, the scene below it sees no raw input.
class Modal : public Component {
  Q_OBJECT
  QML_ELEMENT

 signals:
  void backKeyPressed();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
};

}  // namespace velomar::Input
