#pragma once

#include <functional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace anvil {

struct Transform;

// Shakes an object's local position around where it stood (the camera at a hammer blow or an
// axe hit) and puts it back there at the end. `vibrato` shakes per second, each up to
// `strength` pixels away (shrinking towards the end with `fadeOut`); each shake turns about
// half a turn from the last, give or take up to `randomness` degrees drawn from `random01`
// (values in [0, 1], the game's random source). Without a random source it swings straight
// back and forth. Made by TweenManager::ShakePosition.
class ShakeTween final : public Tween {
 public:
  struct Settings {
    float duration = 0.5f;
    float strength = 3.0f;
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
  };

  ShakeTween(Transform& transform, const Settings& settings, std::function<float()> random01);

  double CycleDuration() const override { return settings_.duration; }

 protected:
  void CaptureStart() override;
  void ApplyLoop(int loop, double cycleTime, bool silent) override;

 private:
  float Draw() const;

  Transform* transform_;
  Settings settings_;
  std::function<float()> random01_;
  Vector3 origin_;
  std::vector<Vector2> offsets_;  // from the origin, back to zero at both ends
};

}  // namespace anvil
