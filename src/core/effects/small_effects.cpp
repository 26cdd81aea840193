#include "core/effects/small_effects.h"

#include "platform/device/clock.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "platform/physics/body.h"

namespace velomar {
namespace {

// Adds the frame time to `elapsed`; true, and starts over, each time that passes `period`.
bool Every(double period, double& elapsed) {
  elapsed += Time::Delta();
  if (elapsed <= period) return false;
  elapsed = 0;
  return true;
}

// Endless motion rests while it is out of sight, so that a still screen draws no frames.
bool IsOnScreen(const Element& element) {
  return element.IsDrawn() && element.ScreenRect().intersects(QRectF({}, Screen::Size()));
}

}  // namespace

void text_blink_effect::DisplayStart() {
  interval = 0;
  Child("BlinkText").SetActive(true);
}

void text_blink_effect::Update() {
  constexpr double intervalOrigin = 0.3;
  // Even an unseen change would make a still screen draw a frame.
  if (!Self().IsDrawn() || !Every(intervalOrigin, interval)) return;
  Element& BlinkText = Child("BlinkText");
  BlinkText.SetActive(!BlinkText.IsActive());
}

void BlinkEffect::Update() {
  constexpr double kHalfPeriod = 0.5;
  if (!isBlinkStart || !Every(kHalfPeriod, interval)) return;
  Element* BlinkImage = Self().Find("BlinkImage");
  isBlinkDirection = !isBlinkDirection;
  (BlinkImage ? *BlinkImage : Self()).SetShown(isBlinkDirection);
}

void RotateEffect::StopRotate() {
  isBlinkStart = false;
  Self().SetRotation(0);
}

void RotateEffect::Update() {
  constexpr double RotateAngle = 1.5;
  if (isBlinkStart && Self().IsDrawn()) Self().SetRotation(Self().Rotation() + RotateAngle);
}

void Glide::GlideTo(QPointF target) {
  targetPosition = target;
  movestart = true;
}

void Glide::Update() {
  constexpr double kCloseEnough = 5;
  if (!movestart) return;
  const QPointF step = (targetPosition - Self().Position()) * std::min(rate_ * Time::Delta(), 1.0);
  Self().MoveBy(step.x(), step.y());
  const QPointF left = targetPosition - Self().Position();
  const bool horizontal = axis_ == Qt::Horizontal;
  movestart = std::abs(horizontal ? left.x() : left.y()) >= kCloseEnough;
  // The easing only ever comes closer, so the last few units are taken in one step: a page or a
  // card that stopped short would stand visibly off its place.
  if (movestart || rest_ == Rest::NearTarget) return;
  horizontal ? Self().SetX(targetPosition.x()) : Self().SetY(targetPosition.y());
}

void star_move_effect::Update() {
  if (!IsOnScreen(Self())) return;
  constexpr double kTimeStep = 0.07;
  constexpr QPointF kStep(0.2, 0.8);
  const double frame = Time::Delta();
  const double direction = moveTime >= 0 ? -1 : 1;
  moveTime += direction * (frame + kTimeStep);
  Self().MoveBy(direction * (frame + kStep.x()), direction * (frame + kStep.y()));
}

void FishMoveEffect::Start() {
  constexpr int kNamePrefixLength = 10;
  IsDirectionX = Self().Name().mid(kNamePrefixLength).toInt() % 2 == 0;
}

void FishMoveEffect::Update() {
  if (!IsOnScreen(Self())) return;
  constexpr double kSpeed = 20;
  constexpr double kReach = 500;
  const double fish1_x = Self().Position().x() + (IsDirectionX ? kSpeed : -kSpeed) * Time::Delta();
  // Turning inwards, not just turning, keeps a short frame from trapping the fish at the edge.
  if (std::abs(fish1_x) >= kReach) IsDirectionX = fish1_x < 0;
  Self().SetX(fish1_x);
}

void CharacterJump::Update() {
  constexpr double kJumpSpeed = 2;
  auto* body = Self().Get<Body>();
  if (body == nullptr || !Every(1, ElaspedTime)) return;
  body->AddImpulse({0, Device::RandomFraction()});
  body->SetVelocity({0, kJumpSpeed});
}

}  // namespace velomar
