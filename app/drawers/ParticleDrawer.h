#pragma once

#include <set>
#include <string>

#include "app/drawers/DrawerFor.h"
#include "app/drawers/ParticleEffect.h"
#include "platform/animation/ParticleHandle.h"

namespace anvil {

// Draws the particle effects that are playing: on a canvas at the object's screen position,
// in the world through the camera (the world sprite drawer calls DrawAt). Every particle's
// place, size, turn and fade follow from the effect's play time and the particle's index, so
// a paused game shows a frozen effect and the same moment always looks the same.
class ParticleDrawer : public DrawerFor<ParticleHandle> {
 public:
  // One particle at a moment of the effect, in pixels relative to the origin at scale 1.
  struct Particle {
    Vector2 offset;
    float size = 0.0f;
    float alpha = 0.0f;
    float degrees = 0.0f;
  };

  // The live particles of `effect` `playTime` seconds in (a looping effect keeps emitting).
  static std::vector<Particle> ParticlesAt(const ParticleEffect& effect, float playTime,
                                           bool looping);

  // Draws a playing handle at `origin` (logical screen) with `scale` (screen pixels per
  // effect pixel).
  void DrawAt(const ParticleHandle& handle, Vector2 origin, float scale, DrawContext& context);

 protected:
  void Draw(const ParticleHandle& handle, DrawContext& context) override;

 private:
  std::set<std::string> reported_;
};

}  // namespace anvil
