#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/save/ItemList.h"

namespace anvil {

// All of a player's progress in one record: level, money, the inventory, skills, quests,
// bought grids, runes and the running expedition. The save controller owns the live one;
// every feature reads and changes its fields in place. Fields are in the order of the stored
// form and a default-constructed record holds exactly what a new player starts with.
struct PlayerData {
  // Number of skills and quests a fresh record has arrays for.
  static constexpr std::size_t kSkillCount = 10;
  static constexpr std::size_t kQuestCount = 28;

  bool operator==(const PlayerData&) const = default;

  std::int32_t level = 1;
  float exp = 0.0F;
  std::int32_t reputation = 0;
  std::int32_t money = 500;
  std::vector<ItemList> item;
  std::int32_t booster = 0;
  bool removeAd = true;
  bool vibration = true;
  bool tutorialComplete = false;
  std::int32_t newbie = 0;
  std::int32_t demoInt = 0;
  std::int32_t chargingBoost = 0;
  std::int32_t treasureAmount = 0;
  bool isTraveling = false;
  std::int32_t OriginSetTime = 0;
  // End of the running expedition as date-and-time text; absent when none was ever set.
  std::optional<std::string> GoalTime;
  std::int32_t productionNum = 0;
  bool purchase_Inventory1 = false;
  bool purchase_Inventory2 = false;
  std::int32_t runes = 0;
  std::int32_t skillPoint = 0;
  // Points spent per skill. A stored record may carry another length; an empty array means the
  // stored record had none, and the restore gives it a fresh one.
  std::vector<std::int32_t> skillSet = std::vector<std::int32_t>(kSkillCount, 0);
  // Done flag per quest; same length rules as skillSet.
  std::vector<bool> quest = std::vector<bool>(kQuestCount, false);
};

}  // namespace anvil
