#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace anvil {

// One catalogue list: its file under catalogue/ and the sort every entry of it carries.
struct CatalogueListFile {
  std::string_view fileName;
  std::string_view sort;
};

// Where the six catalogue lists live in a content directory and what each one holds, read by
// the catalogue loader, its validator and the content check. Position i of the table is
// position i of the list manager.
struct CatalogueLayout {
  static constexpr std::string_view kFolder = "catalogue";
  static constexpr std::array<CatalogueListFile, 6> kLists = {{
      {"armor.json", "Armor"},
      {"weapons.json", "Weapon"},
      {"materials.json", "Material"},
      {"monsters.json", "Monster"},
      {"mercenaries.json", "Mercenary"},
      {"quests.json", "Quest"},
  }};
};

}  // namespace anvil
