#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "items/catalogue/CatalogueProblem.h"
#include "items/catalogue/MA_ItemList.h"
#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

class ContentReader;

// Every list read from a content directory, with what was wrong in reading it.
struct CatalogueLoadResult {
  std::vector<MA_ItemList> lists;
  std::vector<CatalogueProblem> problems;
};

// Reads the six catalogue lists from content files. A list file is a JSON object with a
// "name" and an "items" array; each item carries MA_Item's fields under their own names
// ("icon" for itemIcon, "itemStats" as an object of the Stats fields, enums by name) plus
// "category" and "tint". Omitted fields keep their initial values. Required in every list:
// ID, sort, itemName, explanation, icon; materials also need category, Quality, buyValue and
// sellValue; weapons and armour smithLevel, Quality, EquipType, sellValue and itemStats;
// monsters smithLevel, sellValue and itemStats; mercenaries smithLevel, mercenaryClass and
// itemStats. Unknown fields, wrong types and unknown enum names are problems too.
// Used by the game's start-up and by the content check.
class CatalogueLoader {
 public:
  // Reads and validates the catalogue of a content directory and, only when nothing is
  // wrong, puts the six lists into the manager. Returns every problem found; each is also
  // logged.
  static std::vector<CatalogueProblem> LoadInto(MA_ItemListsManager& manager,
                                                const std::filesystem::path& contentDir,
                                                bool checkIcons = true);

  // Reads the six list files without judging how they fit together. A file that is missing
  // or unreadable yields an empty list in its position.
  static CatalogueLoadResult ReadLists(const std::filesystem::path& contentDir);

  // Reads the list of a list position from its opened file; the problems stay in the reader.
  static MA_ItemList ParseList(ContentReader& reader, std::size_t position);
};

}  // namespace anvil
