/*
 * Fills a shop row once, from a routine that Start launches.
 */
#include "items/MA_ItemShopButton.h"

#include <string>

#include "items/catalogue/MA_Item.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace anvil {

void MA_ItemShopButton::Start() {
  // A row without an item goes the same way as one not for sale; returning here keeps Fill from
  // running with a null item.
  if (!item || !item->isBuyable) {
    scene().Destroy(&gameObject());
    return;
  }
  StartRoutine(Fill());
}

Routine MA_ItemShopButton::Fill() {
  if (itemIcon && !item->itemIcon.empty()) itemIcon->sprite = item->itemIcon;
  if (itemName) {
    const std::string name =
        localization ? localization->Translate(item->itemName) : item->itemName;
    itemName->SetText(name + "\n$" + std::to_string(item->buyValue));
  }
  co_await NextFrame();
}

}  // namespace anvil
