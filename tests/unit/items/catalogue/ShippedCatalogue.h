#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "items/catalogue/CatalogueLoader.h"
#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil::testing {

// The shipped catalogue, read once for every test that inspects the content.
inline std::filesystem::path ShippedContentDir() { return ANVILHEART_DEFAULT_CONTENT_DIR; }

inline const CatalogueLoadResult& ShippedCatalogue() {
  static const CatalogueLoadResult result = CatalogueLoader::ReadLists(ShippedContentDir());
  return result;
}

inline const MA_ItemList& ShippedList(std::size_t position) {
  return ShippedCatalogue().lists.at(position);
}

inline const MA_Item* ShippedMaterial(const std::string& name) {
  return ShippedList(MA_ItemListsManager::kMaterialList).FindByName(name);
}

// Recipe lines of a weapon or armour piece that are in use.
struct RecipeLine {
  std::string material;
  int amount = 0;
};

inline std::vector<RecipeLine> RecipeOf(const MA_Item& item) {
  std::vector<RecipeLine> lines;
  for (int line = 1; line <= 3; ++line) {
    if (item.itemStats.MaterialAmount(line) != 0) {
      lines.push_back({item.itemStats.MaterialName(line), item.itemStats.MaterialAmount(line)});
    }
  }
  return lines;
}

// Every weapon and armour piece of the shipped catalogue.
inline std::vector<const MA_Item*> ShippedEquipment() {
  std::vector<const MA_Item*> pieces;
  for (const auto list : {MA_ItemListsManager::kArmorList, MA_ItemListsManager::kWeaponList}) {
    for (const auto& item : ShippedList(list).itemList) pieces.push_back(&item);
  }
  return pieces;
}

}  // namespace anvil::testing
