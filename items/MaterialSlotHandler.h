#pragma once

namespace anvil {

class ItemSlotManager;

// What the workstation's material drop slot hands a dropped item to: the workstation
// remembers the inventory slot the material comes from, takes one unit or the whole piece
// into its material slot, or opens its amount chooser. The item slot calls it; the
// workstation implements it. A material drop slot without a handler refuses every drop.
class MaterialSlotHandler {
 public:
  virtual ~MaterialSlotHandler() = default;

  // The slot the material comes from (the workstation's material_Item).
  virtual void SetMaterialItem(ItemSlotManager* source) = 0;
  // Opens the amount chooser (for a smith whose skill allows taking several at once).
  virtual void ChooseMultiMaterial() = 0;
  // The workstation's material slot (material_ItemSlot).
  virtual ItemSlotManager* MaterialItemSlot() = 0;
};

}  // namespace anvil
