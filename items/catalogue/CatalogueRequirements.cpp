/*
 * Holds the catalogue entries that other features count on, by ID or by name, each with the list
 * it belongs to and the use that needs it. Both tables are built on the first call and kept, so
 * callers can hold on to the references they get.
 */
#include "items/catalogue/CatalogueRequirements.h"

#include <initializer_list>

#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

namespace {

constexpr std::size_t kMaterials = MA_ItemListsManager::kMaterialList;
constexpr std::size_t kMonsters = MA_ItemListsManager::kMonsterList;

// Both ends belong to the range: 18 to 26 adds nine entries.
void AddRange(std::vector<RequiredEntry>& out, std::int32_t first, std::int32_t last,
              std::size_t list, std::string_view category, std::string_view usedBy) {
  for (std::int32_t id = first; id <= last; ++id) {
    out.push_back({id, list, category, usedBy});
  }
}

void AddEach(std::vector<RequiredEntry>& out, std::initializer_list<std::int32_t> ids,
             std::size_t list, std::string_view category, std::string_view usedBy) {
  for (const auto id : ids) {
    out.push_back({id, list, category, usedBy});
  }
}

// An ID may come up more than once, with one entry for each use: 18 is listed as ore for the
// furnace and again, with an empty category, as a quest reward.
std::vector<RequiredEntry> BuildEntries() {
  std::vector<RequiredEntry> out;
  AddRange(out, 18, 26, kMaterials, "ore", "the furnace melts it");
  AddRange(out, 308, 316, kMaterials, "ingot", "the furnace pours it and the anvil takes it");
  AddRange(out, 317, 353, kMaterials, "part", "the anvil forms it");
  AddEach(out, {46}, kMaterials, "wood", "the chopping block leaves it as branches");
  AddEach(out, {47, 49, 50}, kMaterials, "tree", "the chopping block splits it");
  AddEach(out, {307, 354, 355}, kMaterials, "wood", "the chopping block makes it");
  AddEach(out, {356}, kMaterials, "rune", "the rune count");
  // An ID counts only together with its list: 4 is asked for here among the monsters and below
  // among the materials.
  AddRange(out, 1, 35, kMonsters, "", "the expedition map");
  // Quest rewards, several of them handed out in stacks.
  AddEach(out,
          {2,  4,  5,  6,  7,  12, 13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26, 28,  29,
           30, 31, 33, 34, 38, 39, 40, 41, 42, 43, 50, 51, 52, 67, 69, 70, 77, 82, 98, 100, 357},
          kMaterials, "", "a quest reward");
  AddEach(out, {72, 39, 356, 4, 12}, kMaterials, "", "a visitor's reward");
  AddEach(out, {165, 183, 164, 237, 284, 207, 301, 153, 200, 285, 235},
          CatalogueRequirements::kAnyEquipment, "", "a visitor's request");
  return out;
}

}  // namespace

const std::vector<RequiredEntry>& CatalogueRequirements::Entries() {
  static const std::vector<RequiredEntry> entries = BuildEntries();
  return entries;
}

const std::vector<RequiredName>& CatalogueRequirements::Names() {
  static const std::vector<RequiredName> names = {
      {"enchant scroll", kMaterials, "enchanting spends it"},
  };
  return names;
}

}  // namespace anvil
