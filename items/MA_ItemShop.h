#pragma once

#include <functional>

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class MA_ItemShopButton;
struct MA_ItemList;

// A plain list view of the buyable items of one catalogue list: a row per buyable entry with
// its icon, name and price. It only displays. Filled through LoadShop, typically from the load
// event of an MA_ItemListLoader.
class MA_ItemShop : public Component {
 public:
  // Set in the scene: the row template, which makes one fresh row inside the panel it is
  // given, and the panel the rows are placed in.
  std::function<MA_ItemShopButton*(GameObject& panel)> rowTemplate;
  GameObject* shopPanel = nullptr;

  // Fills the view from the list; nothing for none.
  void LoadShop(MA_ItemList* _itemList);

 private:
  Routine MakeRows(MA_ItemList& list);
};

}  // namespace anvil
