#pragma once

#include "core/GameConstants.h"
#include "scenes/SceneValues.h"

namespace anvil {

class Assign;
class GameManager;
class GameObject;
class ItemSlotManager;
class Text;
class UiFactory;
class VendorManager;

// Builds the inventory window: its frame and title, the money texts, the three grid tabs
// (tagged "InventorySlots_1".."InventorySlots_3" so items dropped on a tab move to that grid;
// a tab's toggle shows its grid and hides the others; tabs 2 and 3 carry a lock mark and a
// number mark the vendor switches when the grid is bought), the three grids of item slots
// (each slot an icon, a rarity frame and an amount), the trash and the delete confirmation;
// and hands every piece to the game manager and the vendor.
class InventoryWindowBuilder {
 public:
  explicit InventoryWindowBuilder(const SceneValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* canvas, GameManager& game, VendorManager& vendor) const;

  static constexpr float kWidth = 620.0f;
  static constexpr float kHeight = 580.0f;

  // Names of the objects tests and scripts find: "Grid_<g>" holds "Slot_<g>_<i>".
  static constexpr const char* kTrash = kTrashName.data();
  static constexpr const char* kDeleteConfirmation = "DeleteConfirmation";
  static constexpr const char* kDeleteYes = "Button_DeleteYes";
  static constexpr const char* kDeleteNo = "Button_DeleteNo";

 private:
  void BuildMoney(UiFactory& ui, GameObject* window, GameManager& game) const;
  void BuildTabs(UiFactory& ui, GameObject* window, GameManager& game,
                 VendorManager& vendor) const;
  void BuildGrids(UiFactory& ui, GameObject* window, GameManager& game) const;
  Assign* BuildGrid(UiFactory& ui, GameObject* window, GameManager& game, int grid) const;
  ItemSlotManager* BuildSlot(UiFactory& ui, GameObject* container, int grid, int index) const;
  void BuildDeleteConfirmation(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  const SceneValues& values_;
};

}  // namespace anvil
