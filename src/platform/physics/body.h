// 2D physics. Bodies collide with their siblings and move their elements within the parent.
#pragma once

#include "platform/scene/component.h"

class b2Body;

namespace velomar {

// Speeds and impulses are in metres; the canvas is ten metres tall.
class Body : public Component {
  Q_OBJECT
  QML_ELEMENT
  // A kinematic body stays where its element is put and feels no forces.
  Q_PROPERTY(bool kinematic MEMBER kinematic_)
  // A disc that fits the element, in place of its rectangle.
  Q_PROPERTY(bool round MEMBER round_)
  Q_PROPERTY(float bounciness MEMBER bounciness_)
  Q_PROPERTY(bool upright MEMBER upright_)

 public:
  // Either way the body starts at rest, where its element stands.
  void SetKinematic(bool kinematic);
  void SetGravityScale(float scale);
  void SetAngularDrag(float drag);
  void AddImpulse(QPointF impulse);
  QPointF Velocity() const;
  void SetVelocity(QPointF velocity);
  // Whether the body covers a point of the screen.
  bool Overlaps(QPointF screen_point);

 signals:
  void collided(velomar::Element* other);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  friend class PhysicsSpace;

  void FollowElement();
  void MoveElement();

  b2Body* body_ = nullptr;  // Belongs to the parent's space.
  bool kinematic_ = true;
  bool round_ = false;
  bool upright_ = false;
  float bounciness_ = 0;
};

}  // namespace velomar
