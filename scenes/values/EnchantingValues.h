#pragma once

#include <filesystem>
#include <vector>

#include "platform/storage/Result.h"

namespace anvil {

// The enchanting table's values, read from content/scene/enchanting.json: the smith level that
// opens enchanting, per present enchantment level 0..12 the chance of success in percent and
// the scrolls an attempt costs, and the timing of an attempt. Read once per run by SceneValues
// for the enchanting table's builder.
struct EnchantingValues {
  static constexpr std::size_t kLevels = 13;  // enchantment levels 0..12

  int limitUseLevel = 5;
  std::vector<int> chanceProbability;
  std::vector<int> scrollPrice;
  float startDelay = 0.5f;  // seconds
  float spellSeconds = 2.0f;
  float resolveSeconds = 1.0f;

  // Reads <contentDir>/scene/enchanting.json: the values, or every problem, each naming the
  // file, the entry and what is wrong.
  static Result<EnchantingValues> Read(const std::filesystem::path& contentDir);
};

}  // namespace anvil
