/*
 * Turns a button number into an equipment kind and filters the catalogue by type, smith level and
 * rarity. KindButtons and KindOf read the same table, so each listed id resolves. Recipes puts the
 * entries that pass the type and level tests to RarityAllowed, which consults the caller's atLimit
 * for the four upper rarities.
 */
#include "crafting/RecipeBook.h"

#include <array>
#include <utility>

#include "items/catalogue/MA_ItemList.h"

namespace anvil {

namespace {

constexpr int kUncommonSkill = 2;
constexpr int kRareSkill = 4;
constexpr int kEpicSkill = 7;
constexpr int kLegendarySkill = 9;

struct KindButton {
  int id;
  RecipeBook::Kind kind;
};
// The size has to match the rows: a spare element would be a button with id 0, and KindButtons
// would list it.
constexpr std::array<KindButton, 15> kKinds = {{
    {1, {true, EquipmentType::Weapon_Sword}},
    {2, {true, EquipmentType::Weapon_Axe}},
    {3, {true, EquipmentType::Weapon_Club}},
    {4, {true, EquipmentType::Weapon_Hammer}},
    {5, {true, EquipmentType::Weapon_Dagger}},
    {6, {true, EquipmentType::Weapon_Bow}},
    {7, {true, EquipmentType::Weapon_Gun}},
    {8, {true, EquipmentType::Weapon_Polearm}},
    {9, {true, EquipmentType::Weapon_Staff}},
    {11, {false, EquipmentType::Armor_Chest}},
    {12, {false, EquipmentType::Armor_Belt}},
    {13, {false, EquipmentType::Armor_Boots}},
    {14, {false, EquipmentType::Armor_Bracers}},
    {15, {false, EquipmentType::Armor_Gloves}},
    {16, {false, EquipmentType::Armor_Shield}},
}};

}  // namespace

const std::vector<int>& RecipeBook::KindButtons() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid.
  static const std::vector<int> ids = [] {
    std::vector<int> all;
    for (const KindButton& button : kKinds) all.push_back(button.id);
    return all;
  }();
  return ids;
}

std::optional<RecipeBook::Kind> RecipeBook::KindOf(int id) {
  for (const KindButton& button : kKinds) {
    if (button.id == id) return button.kind;
  }
  return std::nullopt;
}

bool RecipeBook::RarityAllowed(ItemQuality quality, const std::function<bool(int)>& atLimit) {
  // An empty atLimit counts as no skill at its limit; calling it unchecked would throw.
  const auto open = [&atLimit](int skill) { return atLimit && atLimit(skill); };
  switch (quality) {
    case ItemQuality::Poor:
    case ItemQuality::Common:
      return true;
    case ItemQuality::Uncommon:
      return open(kUncommonSkill);
    case ItemQuality::Rare:
      return open(kRareSkill);
    case ItemQuality::Epic:
      return open(kEpicSkill);
    case ItemQuality::Legendary:
      return open(kLegendarySkill);
  }
  return false;
}

std::vector<MA_Item*> RecipeBook::Recipes(MA_ItemList& list, EquipmentType type, int level,
                                          const std::function<bool(int)>& atLimit) {
  std::vector<MA_Item*> recipes;
  // Taken by reference, because the result points at the catalogue's own entries: the list has to
  // outlive it.
  for (MA_Item& entry : list.itemList) {
    if (entry.EquipType == type && entry.smithLevel <= level &&
        RarityAllowed(entry.Quality, atLimit)) {
      recipes.push_back(&entry);
    }
  }
  return recipes;
}

}  // namespace anvil
