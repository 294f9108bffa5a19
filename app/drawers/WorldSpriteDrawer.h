#pragma once

#include <vector>

#include "app/drawers/AnimationFrames.h"
#include "app/drawers/DrawContext.h"
#include "app/drawers/ParticleDrawer.h"

namespace anvil {

class Camera;
class SpriteRenderer;

// Draws the world: every live sprite renderer of every scene, seen through the main camera,
// back to front by sorting order (equal orders in hierarchy order), then the particle effects
// playing on world objects. The shop's furniture, the walkers (a sprite with an animator shows
// the frames of the animator's current state) and the camera's moves between stations all show
// through it. Called by the scene renderer before the canvases.
class WorldSpriteDrawer {
 public:
  // Draws the world; returns how many sprites were live.
  std::size_t Draw(DrawContext& context);

  // The sprites in drawing order; exposed for tests.
  static std::vector<const SpriteRenderer*> DrawOrder(DrawContext& context);

 private:
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, DrawContext& context);
  void DrawParticles(const Camera& camera, DrawContext& context);

  AnimationFrames frames_;
  ParticleDrawer particles_;
};

}  // namespace anvil
