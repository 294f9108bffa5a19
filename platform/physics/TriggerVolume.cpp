/*
 * Places a box or circle at its object's world position plus an offset, and tests it against
 * points, rays and other volumes. The placement is worked out on each query, so a moved object or
 * a new shape counts at once. Enabling joins the engine's physics world; disabling or destroying
 * leaves it, and the world pointer is null while the volume belongs to none. Points on the outline
 * count as inside, but volumes that merely touch do not overlap.
 */
#include "platform/physics/TriggerVolume.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

float SquaredLength(Vector2 v) { return v.x * v.x + v.y * v.y; }

// Where a ray enters a box, by the slab method.
std::optional<float> RayIntoBox(const Rect& box, Vector2 origin, Vector2 direction) {
  // Starting at 0 rules out a box behind the origin: its exit distance is negative, so `nearest`
  // exceeds `farthest`.
  float nearest = 0.0f;
  float farthest = std::numeric_limits<float>::infinity();
  const float origins[2] = {origin.x, origin.y};
  const float directions[2] = {direction.x, direction.y};
  const float lows[2] = {box.x, box.y};
  const float highs[2] = {box.x + box.width, box.y + box.height};
  for (int axis = 0; axis < 2; ++axis) {
    // A ray parallel to this pair of sides never crosses them, and dividing would be by zero; it
    // misses only if it starts outside them.
    if (directions[axis] == 0.0f) {
      if (origins[axis] < lows[axis] || origins[axis] > highs[axis]) return std::nullopt;
      continue;
    }
    float enter = (lows[axis] - origins[axis]) / directions[axis];
    float exit = (highs[axis] - origins[axis]) / directions[axis];
    // A ray running towards lower coordinates meets the high side first.
    if (enter > exit) std::swap(enter, exit);
    nearest = std::max(nearest, enter);
    farthest = std::min(farthest, exit);
    // The ray must be between both pairs of sides at once. From (0, 5) along (0.6, 0.8), a box
    // with x 10..20 and y 0..10 is entered in x at 16.7 but left in y at 6.25, so it is missed.
    if (nearest > farthest) return std::nullopt;
  }
  return nearest;
}

// Needs a direction of length 1, or `along` is no distance. From (0, 0) along (1, 0) to a circle
// at (10, 3) with radius 5: along is 10, the squared miss is 109 - 100 = 9, and the entry is 10 -
// sqrt(25 - 9) = 6.
std::optional<float> RayIntoCircle(Vector2 center, float radius, Vector2 origin,
                                   Vector2 direction) {
  const Vector2 toCenter = center - origin;
  const float along = toCenter.x * direction.x + toCenter.y * direction.y;
  const float missBySquared = SquaredLength(toCenter) - along * along;
  const float radiusSquared = radius * radius;
  if (missBySquared > radiusSquared) return std::nullopt;
  const float entry = along - std::sqrt(radiusSquared - missBySquared);
  if (entry < 0.0f) return std::nullopt;  // behind the origin (inside was tested first)
  return entry;
}

}  // namespace

TriggerVolume::~TriggerVolume() {
  // Normally gone already (OnDisable, OnDestroy); never leave the world a dangling volume.
  if (world_) world_->Leave(*this, true);
}

void TriggerVolume::SetBox(Vector2 size, Vector2 offset) {
  shape_ = TriggerShape::Box;
  // Sizes are kept non-negative because std::clamp in OverlapsAt needs its low bound not above its
  // high one.
  size_ = {std::abs(size.x), std::abs(size.y)};
  offset_ = offset;
}

void TriggerVolume::SetCircle(float radius, Vector2 offset) {
  shape_ = TriggerShape::Circle;
  radius_ = std::abs(radius);
  offset_ = offset;
}

Vector2 TriggerVolume::Center() const {
  // Only the position is taken from the object; its rotation and scale do not affect the outline.
  const Vector3 position = gameObject().WorldPosition();
  return Vector2{position.x, position.y} + offset_;
}

Rect TriggerVolume::Bounds() const { return BoundsAround(Center()); }

Rect TriggerVolume::BoundsAround(Vector2 center) const {
  if (shape_ == TriggerShape::Circle) {
    return {center.x - radius_, center.y - radius_, radius_ * 2.0f, radius_ * 2.0f};
  }
  return {center.x - size_.x * 0.5f, center.y - size_.y * 0.5f, size_.x, size_.y};
}

bool TriggerVolume::Contains(Vector2 point) const {
  if (shape_ == TriggerShape::Circle) return SquaredLength(point - Center()) <= radius_ * radius_;
  const Rect box = Bounds();
  // All four edges count as inside, unlike in Rect::Contains, which leaves out the right and
  // bottom ones.
  return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y &&
         point.y <= box.y + box.height;
}

bool TriggerVolume::Overlaps(const TriggerVolume& other) const {
  return OverlapsAt(Center(), other, other.Center());
}

// The centres are passed in so that a physics step can work out each one once and reuse it for
// every pair.
bool TriggerVolume::OverlapsAt(Vector2 center, const TriggerVolume& other,
                               Vector2 otherCenter) const {
  if (shape_ == TriggerShape::Box && other.shape_ == TriggerShape::Box) {
    return BoundsAround(center).Overlaps(other.BoundsAround(otherCenter));
  }
  if (shape_ == TriggerShape::Circle && other.shape_ == TriggerShape::Circle) {
    const float reach = radius_ + other.radius_;
    return SquaredLength(center - otherCenter) < reach * reach;
  }
  const bool boxFirst = shape_ == TriggerShape::Box;
  const TriggerVolume& circle = boxFirst ? other : *this;
  const Rect bounds = boxFirst ? BoundsAround(center) : other.BoundsAround(otherCenter);
  const Vector2 circleCenter = boxFirst ? otherCenter : center;
  // The box point nearest the circle's centre, or the centre itself when it lies inside. For a box
  // 0..10 on both axes and a circle at (13, 14) it is (10, 10), with squared distance 9 + 16 = 25:
  // radius 5 only touches, radius 6 overlaps.
  const Vector2 closest{std::clamp(circleCenter.x, bounds.x, bounds.x + bounds.width),
                        std::clamp(circleCenter.y, bounds.y, bounds.y + bounds.height)};
  return SquaredLength(circleCenter - closest) < circle.radius_ * circle.radius_;
}

std::optional<float> TriggerVolume::RayDistance(Vector2 origin, Vector2 direction,
                                                float maxDistance) const {
  // Must come first: from inside a circle the entry distance is negative, which RayIntoCircle
  // takes for a miss.
  if (Contains(origin)) return 0.0f;
  if (direction.x == 0.0f && direction.y == 0.0f) return std::nullopt;
  const std::optional<float> distance = shape_ == TriggerShape::Circle
                                            ? RayIntoCircle(Center(), radius_, origin, direction)
                                            : RayIntoBox(Bounds(), origin, direction);
  if (!distance || *distance > maxDistance) return std::nullopt;
  return distance;
}

void TriggerVolume::OnEnable() {
  world_ = &engine().Physics();
  world_->Join(*this);
}

void TriggerVolume::OnDisable() { Leave(); }

void TriggerVolume::OnDestroy() { Leave(); }

void TriggerVolume::Leave() {
  // Disabling and destroying both lead here; once the volume has left, a further call does
  // nothing.
  if (!world_) return;
  // Switched off, deactivated or destroyed, the volume ends its contacts with exit calls. A
  // volume that leaves while still enabled on a live object is in a scene being torn down,
  // where nobody should hear of it any more.
  world_->Leave(*this, isActiveAndEnabled());
}

}  // namespace anvil
