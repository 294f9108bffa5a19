#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace anvil {

// One entry the catalogue must carry, found by its ID.
struct RequiredEntry {
  std::int32_t id = 0;
  std::size_t list = 0;       // list position; kAnyEquipment for weapons or armour
  std::string_view category;  // material category the entry must have; empty = any
  std::string_view usedBy;    // what in the game names it, for the message
};

// One entry the catalogue must carry, found by its name.
struct RequiredName {
  std::string_view itemName;
  std::size_t list = 0;
  std::string_view usedBy;
};

// The entries the game's own rules name, which every catalogue must carry: the furnace's ores
// and ingots, the anvil's parts, the chopping block's trees, woods and branches, runes, the
// enchant scroll, the expedition map's monsters, the quest rewards and the visitors' requests
// and rewards. Checked by the catalogue validator.
struct CatalogueRequirements {
  static constexpr std::size_t kAnyEquipment = 99;
  static constexpr std::size_t kQuestCount = 28;

  static const std::vector<RequiredEntry>& Entries();
  static const std::vector<RequiredName>& Names();
};

}  // namespace anvil
