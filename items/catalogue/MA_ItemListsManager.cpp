/*
 * Finds lists by name or position; the pointers lead into itemLists, so growing that vector can
 * invalidate them.
 */
#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

MA_ItemList* MA_ItemListsManager::GetList(std::string_view name) {
  // Walks backwards so that the later of two lists with the same name wins.
  for (auto list = itemLists.rbegin(); list != itemLists.rend(); ++list) {
    if (list->name == name) {
      return &*list;
    }
  }
  return nullptr;
}

const MA_ItemList* MA_ItemListsManager::GetList(std::string_view name) const {
  return const_cast<MA_ItemListsManager*>(this)->GetList(name);
}

MA_ItemList* MA_ItemListsManager::ListAt(std::size_t position) {
  return position < itemLists.size() ? &itemLists[position] : nullptr;
}

const MA_ItemList* MA_ItemListsManager::ListAt(std::size_t position) const {
  return position < itemLists.size() ? &itemLists[position] : nullptr;
}

}  // namespace anvil
