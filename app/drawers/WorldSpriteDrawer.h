#pragma once

#include <vector>

#include "app/drawers/DrawContext.h"

namespace anvil {

class Camera;
class SpriteRenderer;

// Draws the world: every live sprite renderer of every scene, seen through the main camera,
// back to front by sorting order (equal orders in hierarchy order). The shop's furniture, the
// walkers (whose animators switch their sprites) and the camera's moves between stations all
// show through it. Called by the scene renderer before the canvases.
class WorldSpriteDrawer {
 public:
  void Draw(DrawContext& context);

  // The sprites in drawing order; exposed for tests.
  static std::vector<const SpriteRenderer*> DrawOrder(DrawContext& context);

 private:
  static void DrawSprite(const SpriteRenderer& sprite, const Camera& camera,
                         DrawContext& context);
};

}  // namespace anvil
