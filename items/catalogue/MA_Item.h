#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "items/catalogue/EquipmentType.h"
#include "items/catalogue/ItemQuality.h"
#include "items/catalogue/MercenaryClass.h"
#include "items/catalogue/Stats.h"

namespace anvil {

// One definition of the item catalogue: a material, weapon or armour piece, or one of the
// monster, mercenary and quest records that reuse the same shape. Lists, slots and managers
// share the one object of each definition; grade, enchantment and amount are working fields
// that the item database's held list overwrites.
struct MA_Item {
  std::int32_t ID = 0;
  std::string sort = "Item Sort";
  std::int32_t smithLevel = 1;
  std::string itemName = "New Item";
  std::string explanation;
  std::int32_t grade = 0;
  std::int32_t enchantment = 0;
  std::int32_t amount = 1;
  std::string itemIcon;  // picture path relative to content/; empty means none
  std::string Description;
  ItemQuality Quality = ItemQuality::Poor;
  EquipmentType EquipType = EquipmentType::None;
  std::string Type;
  std::string Subtype;
  Stats itemStats;
  bool isMercenary = false;
  MercenaryClass mercenaryClass = MercenaryClass::Knight;
  bool isBuyable = false;
  std::int32_t buyValue = 0;
  bool isSellable = false;
  std::int32_t sellValue = 0;
  bool isUpgradeable = false;
  std::int32_t upgradeValue = 0;
  bool isDropable = false;
  float dropRate = 0.0F;
  bool isTradable = false;

  // Family and tint of the entry's picture (for materials also the price sheet's sort):
  // "ore", "ingot", "part", "wood", "tree", "leather", "cloth", "gem", "reagent", "stone",
  // "scroll", "rune" for materials; a metal or material name for weapons and armour. No rule
  // of the game reads them.
  std::string category;
  std::string tint;

  // The three sorts the game's rules tell apart, and the sorts of the other record lists.
  static constexpr std::string_view kSortMaterial = "Material";
  static constexpr std::string_view kSortWeapon = "Weapon";
  static constexpr std::string_view kSortArmor = "Armor";
  static constexpr std::string_view kSortMonster = "Monster";
  static constexpr std::string_view kSortMercenary = "Mercenary";
  static constexpr std::string_view kSortQuest = "Quest";

  // Sort tests used by the held list and the crafting rules.
  bool IsMaterial() const { return sort == kSortMaterial; }
  bool IsEquipment() const { return sort == kSortWeapon || sort == kSortArmor; }
};

}  // namespace anvil
