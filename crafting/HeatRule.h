#pragma once

namespace anvil {

// How the furnace's heat moves: each bellows tap adds its heat (and the bellows skill's), the
// fire cools by a step every half second while the heat is above nothing and below the line
// where it holds, and the batch melts once the heat reaches the top of the bar. Used by the
// bellows (Forge_Blow) and its tests.
struct HeatRule {
  float touchPoint = 0.05f;       // added by one tap, before the skill bonus
  float dropPoint = 0.03f;        // lost per cooling step
  float limitSlideValue = 0.95f;  // at or above it the fire holds its heat
  float maxHeat = 1.0f;           // the top of the heat bar

  // The heat after one tap with `skillBonus` added, kept on the bar.
  float AfterTap(float heat, float skillBonus) const;
  // Whether the fire cools on from `heat`: above nothing and below the holding line.
  bool Cools(float heat) const;
  // The heat after one cooling step, kept on the bar.
  float AfterCooling(float heat) const;
  // Whether the metal melts at `heat`: the top of the bar, whatever its range.
  bool Melts(float heat) const;
};

}  // namespace anvil
