#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

struct MA_ItemList;

// The expeditions' values, read from content/scene/adventure.json: the smith level at which
// expeditions open, how many levels above the smith's own a mercenary is announced (one of
// that level is hireable from the next level on), and the upper factor of a hire price. Read once
// per run by SceneValues for the expedition builder; checked against the catalogue's mercenaries
// when the game starts and by the content check.
struct AdventureValues {
  static constexpr const char* kFile = "scene/adventure.json";

  int adventureLimitLevel = 5;
  int howManyByLevelPlus = 1;
  float hirePriceRatio = 1.5f;

  // Reads <contentDir>/scene/adventure.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<AdventureValues> Read(const std::filesystem::path& contentDir);

  // The problems of these values against the catalogue's mercenaries: expeditions that open
  // with nobody to hire. Each names the file, the entry and what is wrong.
  std::vector<std::string> CheckMercenaries(const MA_ItemList& mercenaries) const;
};

}  // namespace anvil
