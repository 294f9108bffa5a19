#pragma once

namespace anvil {

// The chopping block's marker: where it sweeps for a smith with some points in the
// woodcutting skill (the sweep narrows towards the centre with each point and stands still in
// the centre at the skill's limit), and whether a swing at a marker value hits the centre
// window. Used by the chopping block (Axe) and its tests.
class AxeMarker {
 public:
  static constexpr float kCentre = 50.0f;

  struct Sweep {
    float from = 0.0f;
    float to = 100.0f;
    bool still = false;  // stands at the centre: every swing hits
  };

  // The sweep for `points` in a skill whose most level is `limit`. A skill without levels
  // (limit 0 or less) counts as at its limit; points below 0 count as none.
  static Sweep For(int points, int limit);
  // A hit lies strictly inside the window.
  static bool IsHit(float marker, float windowMin, float windowMax) {
    return marker > windowMin && marker < windowMax;
  }
};

}  // namespace anvil
