/*
 * Keeps tap and cooling results on the bar, so heat 0.97 plus a 0.05 tap stops at exactly 1.0,
 * which Melts accepts.
 */
#include "crafting/HeatRule.h"

#include <algorithm>

namespace anvil {

float HeatRule::AfterTap(float heat, float skillBonus) const {
  return std::clamp(heat + touchPoint + skillBonus, 0.0f, maxHeat);
}

bool HeatRule::Cools(float heat) const { return heat > 0.0f && heat < limitSlideValue; }

float HeatRule::AfterCooling(float heat) const {
  return std::clamp(heat - dropPoint, 0.0f, maxHeat);
}

bool HeatRule::Melts(float heat) const { return heat >= maxHeat; }

}  // namespace anvil
