#pragma once

#include <filesystem>
#include <string>

#include "adventure/ShieldZones.h"
#include "platform/storage/Result.h"

namespace anvil {

// The treasure roulette's values, read from content/scene/roulette.json: the station it stands
// at, the prices of a game, the shield's spin, the chance that a Rare material may come out of
// the two best chests, the start coin's and the dagger's motion, the shield's face and the
// reset; and, from content/art/art.json, the chest zones painted on the shield. Read once per
// run by SceneValues for the roulette's builder.
struct RouletteValues {
  std::string station = "Roulette";
  int moneyPrice = 10000;  // bronze
  int runePrice = 1;
  float spinStepSeconds = 2.0f;
  float spinStepDegrees = 180.0f;
  float rareItemPercent = 0.1f;
  float coinTurnDegrees = 1080.0f;
  float coinTurnSeconds = 0.2f;
  int coinTurns = 6;
  float coinRise = 24.0f;  // pixels
  float coinRiseSeconds = 0.5f;
  float readyDelay = 0.5f;
  float daggerRestDegrees = 0.0f;
  float daggerTurnSeconds = 0.5f;
  float daggerFlightDelay = 0.3f;
  float daggerFlightSeconds = 0.3f;
  float daggerPointLength = 136.0f;  // pixels from the grip to the point
  float shieldLeanDegrees = 8.0f;
  float shieldFaceRadius = 186.0f;  // pixels
  float resetSeconds = 1.0f;
  ShieldZones zones;

  // Reads <contentDir>/scene/roulette.json and the zones of <contentDir>/art/art.json: the
  // values, or every problem, each naming the file, the entry and what is wrong.
  static Result<RouletteValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
