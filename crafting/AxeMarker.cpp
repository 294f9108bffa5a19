#include "crafting/AxeMarker.h"

#include <algorithm>

namespace anvil {

AxeMarker::Sweep AxeMarker::For(int points, int limit) {
  points = std::max(points, 0);
  if (limit <= 0 || points >= limit) return {kCentre, kCentre, true};
  // Each point moves both ends in by a whole step of the half bar.
  const int step = 50 / limit;
  const float inset = static_cast<float>(step * points);
  return {inset, 100.0f - inset, false};
}

}  // namespace anvil
