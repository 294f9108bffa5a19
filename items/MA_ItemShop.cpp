/*
 * Asks the scene's template for a row per list entry, once list, template and panel are all
 * present.
 */
#include "items/MA_ItemShop.h"

#include <spdlog/spdlog.h>

#include "items/MA_ItemShopButton.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/scene/GameObject.h"

namespace anvil {

void MA_ItemShop::LoadShop(MA_ItemList* _itemList) {
  if (!_itemList) return;
  if (!rowTemplate || !shopPanel) {
    spdlog::warn("item shop \"{}\" has no row template or panel", gameObject().name);
    return;
  }
  StartRoutine(MakeRows(*_itemList));
}

Routine MA_ItemShop::MakeRows(MA_ItemList& list) {
  for (MA_Item& entry : list.itemList) {
    MA_ItemShopButton* row = rowTemplate(*shopPanel);
    if (!row) continue;
    Transform& placed = row->gameObject().transform;
    placed.localPosition = {};
    placed.localEulerAngles = {};
    // The row points at the list's own entry, so the list must outlive the rows and keep its
    // entries in place.
    row->item = &entry;
  }
  co_await NextFrame();
}

}  // namespace anvil
