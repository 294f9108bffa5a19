#pragma once

#include <string>
#include <vector>

#include "items/catalogue/MA_Item.h"

namespace anvil {

// A named content list of the catalogue, in the order every walk over it follows. The lists
// are filled once at start-up and never change afterwards, so pointers to their entries stay
// valid for the whole run.
struct MA_ItemList {
  std::string name;
  std::vector<MA_Item> itemList;

  // First entry with the identifier, or none.
  MA_Item* FindByID(std::int32_t id);
  const MA_Item* FindByID(std::int32_t id) const;
  // First entry whose itemName equals the name exactly, or none.
  MA_Item* FindByName(const std::string& itemName);
  const MA_Item* FindByName(const std::string& itemName) const;
};

}  // namespace anvil
