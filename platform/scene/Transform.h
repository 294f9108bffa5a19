#pragma once

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace anvil {

// Where a scene object sits relative to its parent. Positions are logical pixels with y
// growing downward; a child's world position is its parent's world position plus the local
// position scaled by the parent's world scale. Rotation is Euler degrees and only turns what
// the object itself draws. `size` and `pivot` give the object's rectangle: UI widgets are hit
// and drawn inside it, world sprites are drawn at that size.
struct Transform {
  Vector3 localPosition;
  Vector3 localEulerAngles;
  Vector3 localScale = Vector3::One();
  Vector2 size;
  Vector2 pivot = {0.5f, 0.5f};
};

}  // namespace anvil
