#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace anvil {

// Rarity of a catalogue entry. Colours tooltips, decides which orders, recipes and random
// rewards a smith is offered, and how much experience and reputation a filled order pays.
enum class ItemQuality : std::int32_t {
  Poor = 0,
  Common = 1,
  Uncommon = 2,
  Rare = 3,
  Epic = 4,
  Legendary = 5,
};

// Names as content files write them, indexed by value.
inline constexpr std::array<std::string_view, 6> kItemQualityNames = {
    "Poor", "Common", "Uncommon", "Rare", "Epic", "Legendary"};

// Conversions between a rarity and its content name; unknown names give no value.
std::string_view ToString(ItemQuality quality);
std::optional<ItemQuality> ParseItemQuality(std::string_view name);

}  // namespace anvil
