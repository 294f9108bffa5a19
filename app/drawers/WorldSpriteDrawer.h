#pragma once

#include <vector>

#include "app/TextureMemo.h"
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
  // `memo`: what is kept of the picture this sprite (or the one drawn at its place in the
  // drawing order last frame) was drawn with.
  void DrawSprite(const SpriteRenderer& sprite, const Camera& camera, TextureMemo& memo,
                  DrawContext& context);
  void DrawParticles(const Camera& camera, DrawContext& context);

  AnimationFrames frames_;
  ParticleDrawer particles_;
  // By place in the drawing order, which stays from frame to frame while nothing is added,
  // taken away or moved in front of another.
  struct KeptMemo {
    const SpriteRenderer* sprite = nullptr;
    TextureMemo memo;
  };
  std::vector<KeptMemo> memos_;
};

}  // namespace anvil
