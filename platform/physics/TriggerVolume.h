#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/physics/TriggerShape.h"
#include "platform/scene/Component.h"

namespace anvil {

class PhysicsWorld;

// A trigger area on a scene object: a box or a circle in world pixels, centred on the
// object's world position plus an offset (it does not scale or turn with the object). While
// its component is enabled and its object live, the physics world tests it against every
// other volume after each physics step and tells the components of both objects when they
// start to overlap, while they do, and when they part. Walkers, the shop's buyer, greeting
// and exit areas, the roulette's dagger and chest zones carry one; ray casts hit them.
class TriggerVolume final : public Component {
 public:
  TriggerVolume() = default;
  ~TriggerVolume() override;

  // Shape.
  void SetBox(Vector2 size, Vector2 offset = {});
  void SetCircle(float radius, Vector2 offset = {});
  TriggerShape shape() const { return shape_; }
  Vector2 size() const { return size_; }
  float radius() const { return radius_; }
  Vector2 offset() const { return offset_; }

  // Geometry in world pixels, where the volume is now.
  Vector2 Center() const;
  Rect Bounds() const;
  bool Contains(Vector2 point) const;
  bool Overlaps(const TriggerVolume& other) const;
  // The same, for the volumes centred at given points (the physics step places each volume
  // once a step and tests every pair with those centres).
  Rect BoundsAround(Vector2 center) const;
  bool OverlapsAt(Vector2 center, const TriggerVolume& other, Vector2 otherCenter) const;
  // Distance along the ray (direction of length 1) to where it first meets the volume; 0 when
  // the origin is inside.
  std::optional<float> RayDistance(Vector2 origin, Vector2 direction, float maxDistance) const;

  // Whether the physics world is testing the volume (enabled, on a live object).
  bool registered() const { return world_ != nullptr; }
  std::uint64_t id() const { return id_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;

  void Leave();

  PhysicsWorld* world_ = nullptr;
  std::uint64_t id_ = 0;
  TriggerShape shape_ = TriggerShape::Box;
  Vector2 size_;
  float radius_ = 0.0f;
  Vector2 offset_;
};

}  // namespace anvil
