/*
 * Raises the load event from Awake with the list named by itemListName, so listeners must
 * subscribe before then; without a lists manager nothing is raised.
 */
#include "items/MA_ItemListLoader.h"

#include "items/catalogue/MA_ItemListsManager.h"

namespace anvil {

void MA_ItemListLoader::OnLoadEvent(MA_ItemList* /*list*/) {}

void MA_ItemListLoader::Awake() {
  onLoadEvent.AddListener([this](MA_ItemList* list) { OnLoadEvent(list); });
  if (MA_ItemListsManager* lists = MA_ItemListsManager::instance()) {
    onLoadEvent.Invoke(lists->GetList(itemListName));
  }
}

}  // namespace anvil
