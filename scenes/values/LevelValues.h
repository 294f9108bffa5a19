#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/storage/Result.h"

namespace anvil {

// The level manager's values, read from content/scene/level.json: experience and reputation
// per rarity of a filled order, the reputation lost for turned-away customers and its bound,
// the notice's and the bars' timings, the reputation bar's two end colours and the level
// frame pictures. Read once per run by SceneValues for the HUD's level builder.
struct LevelValues {
  static constexpr int kRarities = 6;
  static constexpr int kFrames = 11;

  std::array<int, kRarities> riseExpPoints{};
  std::array<int, kRarities> riseReputationPoints{};
  int dropReputationMin = 1;
  int dropReputationMax = 5;
  int maxReputation = 7000;
  float notiDuration = 2.0f;
  float barSeconds = 1.0f;
  float eventQuestDelay = 15.0f;
  float infoSeconds = 0.5f;  // the level-info popup springing open
  Color goodColor = Color::White();
  Color badColor = Color::White();
  std::vector<std::string> frames;  // kFrames pictures, relative to content/

  // Reads <contentDir>/scene/level.json: the values, or every problem, each naming the file,
  // the entry and what is wrong.
  static Result<LevelValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
