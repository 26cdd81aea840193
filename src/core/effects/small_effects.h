// Small animations, each driven by the frame loop.
#pragma once

#include "platform/scene/component.h"

namespace velomar {

// Blinks the loading view's text, the child "BlinkText".
class text_blink_effect : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(TextBlinkEffect)

 public:
  void DisplayStart();

 protected:
  void Update() override;

 private:
  double interval = 0;
};

// Flashes the child "BlinkImage", or the element itself when it has none, twice a second.
class BlinkEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isBlinkStart MEMBER isBlinkStart)

 public:
  bool isBlinkStart = false;

 protected:
  void Update() override;

 private:
  double interval = 0;
  bool isBlinkDirection = true;
};

class RotateEffect : public Component {
  Q_OBJECT
  QML_ELEMENT
  Q_PROPERTY(bool isBlinkStart MEMBER isBlinkStart)

 public:
  void StartRotate() { isBlinkStart = true; }
  void StopRotate();

 protected:
  void Update() override;

 private:
  bool isBlinkStart = false;
};

// Eases an element towards a target and, once it is close along one axis, settles on the
// target along that axis, or stays where it is when it may rest near it.
class Glide : public Component {
  Q_OBJECT
  QML_ANONYMOUS

 public:
  void GlideTo(QPointF target);

  bool movestart = false;
  QPointF targetPosition;

 protected:
  enum class Rest { OnTarget, NearTarget };

  Glide(Qt::Orientation axis, double rate, Rest rest = Rest::OnTarget)
      : axis_(axis), rate_(rate), rest_(rest) {}
  void Update() override;

 private:
  Qt::Orientation axis_;
  double rate_;
  Rest rest_;
};

class swipe_move_horizontal : public Glide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SwipeMoveHorizontal)

 public:
  swipe_move_horizontal() : Glide(Qt::Horizontal, 5) {}
};

class swipe_move_vertical : public Glide {
  Q_OBJECT
  QML_NAMED_ELEMENT(SwipeMoveVertical)

 public:
  swipe_move_vertical() : Glide(Qt::Vertical, 10) {}
};

// Drifts for a moment and then twinkles by stepping back and forth.
class star_move_effect : public Component {
  Q_OBJECT
  QML_NAMED_ELEMENT(StarMoveEffect)
  Q_PROPERTY(double moveTime MEMBER moveTime)

 protected:
  void Update() override;

 private:
  double moveTime = 0.5;
};

// Swims to and fro. The number after the first ten characters of the element's name picks the first
// direction: even to the right, odd to the left.
class FishMoveEffect : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Start() override;
  void Update() override;

 private:
  bool IsDirectionX = true;
};

// Makes the element's physics body hop once a second.
class CharacterJump : public Component {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void Update() override;

 private:
  double ElaspedTime = 0;
};

}  // namespace velomar
