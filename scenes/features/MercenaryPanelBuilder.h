#pragma once

namespace anvil {

class AdventureManager;
class GameObject;
class UiFactory;

// Builds the mercenary panel on the window canvas: a window at the left of the screen, clear
// of the inventory's own place, showing a hired party member (its class picture and name, its
// name, level, attack and defence), its weapon and armour slots that take pieces dragged from
// the inventory, and the dismiss button that sends it away for its price back. The panel's
// component lives on an object of its own that is always awake, so it is there before the
// window first opens. Hands the panel and its window to the expedition manager. Called by the
// world map's builder.
class MercenaryPanelBuilder {
 public:
  void Build(UiFactory& ui, GameObject* windows, AdventureManager& adventure) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kWindow = "MercenaryInfoWindow";
  static constexpr const char* kClose = "Button_CloseMercenaryInfo";
  static constexpr const char* kMercenarySlot = "MercenaryInfo_Slot";
  static constexpr const char* kWeaponSlot = "MercenaryInfo_Weapon";
  static constexpr const char* kArmorSlot = "MercenaryInfo_Armor";
  static constexpr const char* kName = "MercenaryInfo_Name";
  static constexpr const char* kClassName = "MercenaryInfo_Class";
  static constexpr const char* kLevel = "MercenaryInfo_Level";
  static constexpr const char* kAttack = "MercenaryInfo_Attack";
  static constexpr const char* kDefence = "MercenaryInfo_Defence";
  static constexpr const char* kDismiss = "Button_DismissMercenary";
};

}  // namespace anvil
