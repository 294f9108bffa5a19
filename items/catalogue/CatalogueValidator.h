#pragma once

#include <filesystem>
#include <vector>

#include "items/catalogue/CatalogueProblem.h"
#include "items/catalogue/MA_ItemList.h"

namespace anvil {

// Judges how the six catalogue lists fit together and with the game: each list's entries
// carry its sort; identifiers are unique (the monsters, which the expedition map numbers 1–35,
// count on their own); names are unique; weapons and armour are of a kind the workstation
// makes, with a recipe of one to three lines that name materials; monster drops name
// materials that can drop; numbers are in range; every entry the game's rules name is there;
// the quest list has one entry per quest; and every icon file exists. Used by the loader and
// the content check.
class CatalogueValidator {
 public:
  CatalogueValidator(std::filesystem::path contentDir, bool checkIcons = true);

  // Every problem found in the lists, in list order; empty when the catalogue is sound.
  std::vector<CatalogueProblem> Validate(const std::vector<MA_ItemList>& lists) const;

 private:
  std::filesystem::path contentDir_;
  bool checkIcons_;
};

}  // namespace anvil
