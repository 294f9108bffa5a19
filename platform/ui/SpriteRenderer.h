#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace anvil {

// Draws a sprite in world space, seen through the main camera: the shop's furniture, the
// walking customers, the furnace's glow. The sprite is drawn over the object's world
// rectangle (its transform's size, scale and pivot), tinted by `color`, mirrored by the flips,
// and stacked by `sortingOrder` (higher in front; equal orders in hierarchy order). Used by
// scene builders, the game's world objects and the front end.
class SpriteRenderer : public Component {
 public:
  std::string sprite;  // resource path relative to content/, without extension ("UI/C_Knight")
  Color color = Color::White();
  bool flipX = false;
  bool flipY = false;
  int sortingOrder = 0;

  // Where the sprite is drawn, in world units.
  Rect WorldRect() const;
};

}  // namespace anvil
