/*
 * Searches one list from the front, so the first match wins and no match gives null.
 */
#include "items/catalogue/MA_ItemList.h"

#include <algorithm>

namespace anvil {

MA_Item* MA_ItemList::FindByID(std::int32_t id) {
  const auto found = std::find_if(itemList.begin(), itemList.end(),
                                  [id](const MA_Item& item) { return item.ID == id; });
  return found == itemList.end() ? nullptr : &*found;
}

const MA_Item* MA_ItemList::FindByID(std::int32_t id) const {
  // The search itself changes nothing, so the cast merely lets both versions share one body; the
  // result is const again on return.
  return const_cast<MA_ItemList*>(this)->FindByID(id);
}

MA_Item* MA_ItemList::FindByName(const std::string& itemName) {
  const auto found =
      std::find_if(itemList.begin(), itemList.end(),
                   [&itemName](const MA_Item& item) { return item.itemName == itemName; });
  return found == itemList.end() ? nullptr : &*found;
}

const MA_Item* MA_ItemList::FindByName(const std::string& itemName) const {
  return const_cast<MA_ItemList*>(this)->FindByName(itemName);
}

}  // namespace anvil
