#pragma once

#include "platform/math/Vector2.h"

namespace anvil {

class TriggerVolume;

// Where a ray met a trigger volume: the volume, the point in world pixels and the distance
// from the ray's origin.
struct RaycastHit {
  TriggerVolume* volume = nullptr;
  Vector2 point;
  float distance = 0.0f;
};

}  // namespace anvil
