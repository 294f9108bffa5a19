#pragma once

#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class Image;
class Localization;
class Text;
struct MA_Item;

// One row of the item shop list: the item's icon and its name followed by its price. A row
// whose item cannot be bought removes itself. Made by MA_ItemShop for each list entry.
class MA_ItemShopButton : public Component {
 public:
  MA_Item* item = nullptr;  // set by the shop list before the row starts
  Image* itemIcon = nullptr;
  Text* itemName = nullptr;
  // Set in the scene: the item's name is shown in the player's language; without one, as the
  // catalogue names it.
  const Localization* localization = nullptr;

 protected:
  void Start() override;

 private:
  Routine Fill();
};

}  // namespace anvil
