#pragma once

namespace anvil {

struct MA_Item;

// The mercenary panel as the item slots see it: the class of the mercenary on show, a refresh
// of that mercenary's strength after a piece is equipped or taken off, and forgetting the
// armour or weapon stored for the selected mercenary. The mercenary armour and weapon slots
// call it; the mercenary panel implements it. An armour or weapon slot without a panel
// refuses every drop.
class MercenaryEquipHandler {
 public:
  virtual ~MercenaryEquipHandler() = default;

  // The class of the mercenary shown in the panel's mercenary slot (a MercenaryClass value),
  // or -1 when none is shown.
  virtual int SelectedMercenaryClass() const = 0;
  // Refreshes the selected mercenary with `item` (none: taken off) in its weapon or armour
  // place.
  virtual void RefreshInfo(const MA_Item* item, bool weapon) = 0;
  // Forgets the armour or the weapon stored for the selected mercenary.
  virtual void ClearStoredArmor() = 0;
  virtual void ClearStoredWeapon() = 0;
};

}  // namespace anvil
