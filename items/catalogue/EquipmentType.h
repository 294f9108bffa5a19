#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace anvil {

// Equipment kind of a weapon or armour piece. The workstation lists its recipes by kind and
// mercenaries accept weapons by kind.
enum class EquipmentType : std::int32_t {
  None = 0,
  Weapon_Sword = 1,
  Weapon_Axe = 2,
  Weapon_Club = 3,
  Weapon_Bow = 4,
  Weapon_Dagger = 5,
  Weapon_Gun = 6,
  Weapon_Hammer = 7,
  Weapon_Polearm = 8,
  Weapon_Staff = 9,
  Armor_Head = 10,
  Armor_Necklace = 11,
  Armor_Shoulders = 12,
  Armor_Chest = 13,
  Armor_Back = 14,
  Armor_Bracers = 15,
  Armor_Gloves = 16,
  Armor_Belt = 17,
  Armor_Pants = 18,
  Armor_Boots = 19,
  Armor_Finger = 20,
  Armor_Trinket = 21,
  Armor_Shield = 22,
  Weapon_MainHand = 23,
  Weapon_OffHand = 24,
};

// Names as content files write them, indexed by value.
inline constexpr std::array<std::string_view, 25> kEquipmentTypeNames = {
    "None",          "Weapon_Sword",   "Weapon_Axe",      "Weapon_Club",     "Weapon_Bow",
    "Weapon_Dagger", "Weapon_Gun",     "Weapon_Hammer",   "Weapon_Polearm",  "Weapon_Staff",
    "Armor_Head",    "Armor_Necklace", "Armor_Shoulders", "Armor_Chest",     "Armor_Back",
    "Armor_Bracers", "Armor_Gloves",   "Armor_Belt",      "Armor_Pants",     "Armor_Boots",
    "Armor_Finger",  "Armor_Trinket",  "Armor_Shield",    "Weapon_MainHand", "Weapon_OffHand"};

// Conversions between a kind and its content name; unknown names give no value.
std::string_view ToString(EquipmentType type);
std::optional<EquipmentType> ParseEquipmentType(std::string_view name);

// The weapon kinds (sword … staff), the ones mercenaries are matched against.
bool IsWeaponKind(EquipmentType type);

}  // namespace anvil
