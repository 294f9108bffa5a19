#pragma once

namespace anvil {

// The short messages of the notification box; GameManager::Notification shows the text of
// each through TextString.
enum class Noti {
  FullInventory = 0,
  Deficient_Material = 1,
  DeficientOak = 2,
  Deficient_Mercenary = 3,
  Deficient_Money = 4,
  Deficient_Slot = 5,
  Disable_Melt = 6,
  Disable_Material = 7,
  Success_Purchase = 8,
  Cancel_Purchase = 9,
  Deficient_Runes = 10,
  Dismatch_Knight = 11,
  Dismatch_Warrior = 12,
  Dismatch_Barbarian = 13,
  Dismatch_Paladin = 14,
  Dismatch_Archer = 15,
  Dismatch_WhiteMage = 16,
  Dismatch_BlackMage = 17,
  Dismatch_Summoner = 18,
  Dismatch_Healer = 19,
  Limit_Level = 20,
};

}  // namespace anvil
