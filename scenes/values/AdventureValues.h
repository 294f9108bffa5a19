#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

struct MA_ItemList;

// The expeditions' values, read from content/scene/adventure.json: the smith level at which
// expeditions open, how many levels above the smith's own a mercenary is announced (one of
// that level is hireable from the next level on), the upper factor of a hire price, and the
// run's own values: the travel minutes of each difficulty, the minutes one rune saves, the money
// reward's range in percent of the monster's worth, the success chance of an uncertain
// expedition and the chance of a rune in the chest. Read once per run by SceneValues for the
// expedition builders; checked against the catalogue's mercenaries when the game starts and by
// the content check.
struct AdventureValues {
  static constexpr const char* kFile = "scene/adventure.json";

  int adventureLimitLevel = 5;
  int howManyByLevelPlus = 1;
  float hirePriceRatio = 1.5f;

  // The run: travel minutes per difficulty 0 to 4, minutes of travel one rune saves, the money
  // reward's range in percent of the monster's worth, the success chance of a "Not sure"
  // expedition and the chance of a rune with a successful one.
  std::array<int, 5> travelTime{5, 10, 20, 40, 60};
  int rune_MinuteByRune = 5;
  int rewardPricePercent_Min = 80;
  int rewardPricePercent_Max = 120;
  float probabilityValue = 0.6f;
  float rune_DropChance = 0.05f;

  // Reads <contentDir>/scene/adventure.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<AdventureValues> Read(const std::filesystem::path& contentDir);

  // The problems of these values against the catalogue's mercenaries: expeditions that open
  // with nobody to hire. Each names the file, the entry and what is wrong.
  std::vector<std::string> CheckMercenaries(const MA_ItemList& mercenaries) const;
};

}  // namespace anvil
