#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class Image;
class ItemSlotManager;
class VendorManager;

// One slot of the vendor's list: a click on it selects its material for buying. Sits on each
// slot of the vendor grid; the vendor builder wires the slot's click to SelectItem.
class VendorSlotManager : public Component {
 public:
  // Set in the scene.
  int ID = 0;  // the slot's position in the vendor grid
  VendorManager* vendorManager = nullptr;
  ItemSlotManager* slotManager = nullptr;
  Image* image = nullptr;  // the slot's backdrop

  // A click on the slot.
  void SelectItem();

 protected:
  void OnEnable() override;
};

}  // namespace anvil
