#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace anvil {

// Class of a hired mercenary: picks its portrait and the weapon kinds it will carry.
enum class MercenaryClass : std::int32_t {
  Knight = 0,
  Warrior = 1,
  Barbarian = 2,
  Paladin = 3,
  Archer = 4,
  WhiteMage = 5,
  BlackMage = 6,
  Summoner = 7,
  Healer = 8,
};

// Names as content files write them (and as the mercenary panel shows them), by value.
inline constexpr std::array<std::string_view, 9> kMercenaryClassNames = {
    "Knight",    "Warrior",   "Barbarian", "Paladin", "Archer",
    "WhiteMage", "BlackMage", "Summoner",  "Healer"};

// Conversions between a class and its name; unknown names give no value.
std::string_view ToString(MercenaryClass mercenaryClass);
std::optional<MercenaryClass> ParseMercenaryClass(std::string_view name);

}  // namespace anvil
