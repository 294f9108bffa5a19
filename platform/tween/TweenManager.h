#pragma once

namespace anvil {

// Runs every live tween and sequence once per frame, in game time (or unscaled time for
// tweens that ask for it). Owned by the engine loop.
class TweenManager {
 public:
  // One frame of the engine loop.
  void Tick(float scaledDelta, float unscaledDelta);

  // Kills every tween whose target is `target` (a scene object going away), without
  // completing it.
  void KillTweensOf(const void* target);
};

}  // namespace anvil
