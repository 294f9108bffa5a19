/*
 * Turns a thrown dagger's contact with a shield into a fixed spot on its face, then into a win.
 * The first trigger contact stores the point and blade angle relative to the shield, and each
 * update rebuilds the dagger's transform from them. Once isClear is set from outside, trigger-stay
 * calls look that stored point up in the zones.
 */
#include "adventure/Dagger.h"

#include <cmath>
#include <numbers>

#include "adventure/RouletteManager.h"
#include "platform/engine/Engine.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"

namespace anvil {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
constexpr float kPointRadius = 4.0f;

}  // namespace

// Leaves stuck_ alone; only Detach releases the dagger from the shield.
void Dagger::ClearFlags() {
  isOn = false;
  isSuccess = false;
  isClear = false;
  if (body) body->SetEnabled(true);
  if (point) point->SetEnabled(false);
}

void Dagger::Thrown() {
  if (body) body->SetEnabled(false);
}

void Dagger::Arrived() {
  // Aimed before it is enabled, so the area wakes at the blade's current angle and scale.
  AimPoint();
  if (point) point->SetEnabled(true);
}

void Dagger::Detach() {
  stuck_ = false;
  if (point) point->SetEnabled(false);
  if (body) body->SetEnabled(false);
}

// Adds local angle and scale to a world position, so it relies on the parents adding no rotation
// or scale.
Vector2 Dagger::PointPosition() const {
  const Vector3 grip = gameObject().WorldPosition();
  const float radians = gameObject().transform.localEulerAngles.z * kRadians;
  const float length = pointLength * gameObject().transform.localScale.x;
  return {grip.x + std::cos(radians) * length, grip.y + std::sin(radians) * length};
}

void Dagger::AimPoint() {
  if (!point) return;
  const Vector3 grip = gameObject().WorldPosition();
  const Vector2 at = PointPosition();
  point->SetCircle(kPointRadius, {at.x - grip.x, at.y - grip.y});
}

Vector2 Dagger::ShieldCentre() const {
  const Vector3 centre = shield ? shield->WorldPosition() : Vector3{};
  return {centre.x, centre.y};
}

float Dagger::ShieldTurn() const { return shield ? shield->transform.localEulerAngles.z : 0.0f; }

float Dagger::ShieldScale() const { return shield ? shield->transform.localScale.x : 1.0f; }

void Dagger::FollowShield() {
  // The point stays where it sits on the face; the blade keeps its angle to the face.
  const float scale = ShieldScale();
  const Vector2 at = ShieldZones::ToWorld(facePoint_, ShieldCentre(), ShieldTurn(), scale);
  const float angle = faceAngle_ + ShieldTurn();
  Transform& t = gameObject().transform;
  t.localEulerAngles.z = angle;
  t.localScale = {scale, scale, 1.0f};
  const float length = pointLength * scale;
  // Works back from point to grip: at 90 degrees and scale 1, the grip lies 136 below the point.
  const Vector3 grip{at.x - std::cos(angle * kRadians) * length,
                     at.y - std::sin(angle * kRadians) * length, 0.0f};
  gameObject().SetWorldPosition(grip);
  AimPoint();
}

void Dagger::Update(float /*deltaTime*/) {
  if (stuck_) FollowShield();
}

void Dagger::OnTriggerEnter(TriggerVolume& other) {
  // Only the point's first meeting with the face counts.
  if (isOn || &other != shieldFace || !point || !point->enabled()) return;
  isOn = true;
  // A tween still moving the dagger would compete with FollowShield for its transform.
  engine().Tweens().KillTweensOf(&gameObject());
  facePoint_ = ShieldZones::ToFace(PointPosition(), ShieldCentre(), ShieldTurn(), ShieldScale());
  // Blade at 90 with the shield at 30 stores 60; a shield turned to 50 then gives 110.
  faceAngle_ = gameObject().transform.localEulerAngles.z - ShieldTurn();
  stuck_ = true;
  if (rouletteManager) rouletteManager->DaggerHit(facePoint_.x > 0.0f);
}

void Dagger::OnTriggerStay(TriggerVolume& other) {
  if (!isClear || isSuccess || !stuck_ || &other != shieldFace) return;
  if (const ShieldZones::Zone* zone = zones.ZoneAt(facePoint_)) {
    // Set before reporting, so later stay calls return early and ChestFound is not repeated.
    isSuccess = true;
    if (rouletteManager) rouletteManager->ChestFound(zone->grade);
  }
}

}  // namespace anvil
