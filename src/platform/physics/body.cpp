/*
 * Simulates bodies with Box2D and keeps them and their scene elements in step. Sibling bodies
 * share one PhysicsSpace, which the first of them to wake creates on the parent. In each update of
 * a drawn space, kinematic bodies take the pose of their elements, the world advances in fixed
 * steps, dynamic bodies pass their pose back, and the contacts gathered on the way are announced
 * last.
 */
#include "platform/physics/body.h"

#include <box2d/box2d.h>

#include <QtMath>

#include "platform/device/clock.h"

namespace velomar {
namespace {

// Box2D works in metres: an element 96 units wide is half a metre, and the canvas height of 1920
// units is ten.
constexpr double kUnitsPerMetre = 192;
constexpr float kGravity = 9.81F;
constexpr float kStepSeconds = 1.0F / 60;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

b2Vec2 ToVector(QPointF point) { return {float(point.x()), float(point.y())}; }
QPointF ToPoint(b2Vec2 vector) { return {vector.x, vector.y}; }

// NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer.
Body& OwnerOf(b2Body& body) { return *reinterpret_cast<Body*>(body.GetUserData().pointer); }

}  // namespace

// The world of the bodies directly below one element. It stands still while that is out of sight.
class PhysicsSpace final : public Component, private b2ContactListener {
 public:
  PhysicsSpace() { world_.SetContactListener(this); }
  b2World& world() { return world_; }

 protected:
  void Update() override {
    if (!Self().IsDrawn()) return;
    // Comes before the steps, so that dynamic bodies collide with kinematic ones where their
    // elements stand now.
    ForEachBody(b2_kinematicBody, &Body::FollowElement);
    // Only whole steps are run and the rest is carried over: a frame of 0.04 seconds takes two
    // steps and leaves about 0.007 for the next.
    for (unspent_ += Time::Delta(); unspent_ >= kStepSeconds; unspent_ -= kStepSeconds) {
      world_.Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    }
    // Comes before the signals, so that handlers find the elements already moved.
    ForEachBody(b2_dynamicBody, &Body::MoveElement);
    // Handlers may change bodies, which Box2D forbids during a step.
    for (const auto& [one, other] : std::exchange(contacts_, {})) {
      emit one->collided(&other->Self());
      emit other->collided(&one->Self());
    }
  }

 private:
  void ForEachBody(b2BodyType type, void (Body::*action)()) {
    for (b2Body* body = world_.GetBodyList(); body != nullptr; body = body->GetNext()) {
      if (body->GetType() == type) (OwnerOf(*body).*action)();
    }
  }

  // Box2D calls this from within Step, so the pair is only noted here.
  void BeginContact(b2Contact* contact) override {
    contacts_.emplace_back(&OwnerOf(*contact->GetFixtureA()->GetBody()),
                           &OwnerOf(*contact->GetFixtureB()->GetBody()));
  }

  b2World world_{{0, -kGravity}};
  double unspent_ = 0;
  std::vector<std::pair<Body*, Body*>> contacts_;
};

void Body::Awake() {
  b2BodyDef definition;
  definition.fixedRotation = upright_;
  definition.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = Self().Parent()->Ensure<PhysicsSpace>().world().CreateBody(&definition);

  // Half extents in metres, as SetAsBox takes them: 384 by 192 units gives 1 by 0.5, and a disc of
  // radius 0.5.
  const QSizeF half = Self().Size() / (2 * kUnitsPerMetre);
  b2CircleShape disc;
  disc.m_radius = float(std::min(half.width(), half.height()));
  b2PolygonShape box;
  box.SetAsBox(float(half.width()), float(half.height()));
  const b2Shape* shape = round_ ? static_cast<b2Shape*>(&disc) : &box;
  // Box2D copies the shape into the fixture, so the local shapes may end with this method.
  body_->CreateFixture(shape, /*density=*/1)->SetRestitution(bounciness_);
  // The definition left the body static and at the origin; this gives it its type and its place.
  SetKinematic(kinematic_);
}

void Body::OnDestroy() { body_->GetWorld()->DestroyBody(body_); }

// Needs the body that Awake creates. The speeds are cleared because a kinematic body still moves
// by its velocity in Box2D and would drift off with what was left.
void Body::SetKinematic(bool kinematic) {
  kinematic_ = kinematic;
  body_->SetType(kinematic ? b2_kinematicBody : b2_dynamicBody);
  body_->SetLinearVelocity({0, 0});
  body_->SetAngularVelocity(0);
  FollowElement();
}

void Body::SetGravityScale(float scale) { body_->SetGravityScale(scale); }
void Body::SetAngularDrag(float drag) { body_->SetAngularDamping(drag); }
void Body::AddImpulse(QPointF impulse) {
  // The flag wakes a sleeping body, which would otherwise ignore the impulse. Box2D applies
  // impulses to dynamic bodies only.
  body_->ApplyLinearImpulseToCenter(ToVector(impulse), true);
}
QPointF Body::Velocity() const { return ToPoint(body_->GetLinearVelocity()); }
void Body::SetVelocity(QPointF velocity) { body_->SetLinearVelocity(ToVector(velocity)); }

bool Body::Overlaps(QPointF screen_point) {
  if (!Self().IsDrawn()) return false;
  // Measured from the element's centre on the screen, so the parent's own place there drops out;
  // 96 pixels to the right become half a metre.
  const QPointF from_centre = (screen_point - Self().ScreenRect().center()) / kUnitsPerMetre;
  return body_->GetFixtureList()->TestPoint(body_->GetPosition() + ToVector(from_centre));
}

void Body::FollowElement() {
  body_->SetTransform(ToVector(Self().Position() / kUnitsPerMetre),
                      float(qDegreesToRadians(Self().Rotation())));
}

void Body::MoveElement() {
  // A body that Box2D has put to sleep leaves its element alone until something wakes it.
  if (!body_->IsAwake()) return;
  Self().SetPosition(ToPoint(body_->GetPosition()) * kUnitsPerMetre);
  Self().SetRotation(qRadiansToDegrees(body_->GetAngle()));
}

}  // namespace velomar
