#pragma once

#include <array>

#include "core/GameConstants.h"
#include "scenes/UiFactory.h"
#include "scenes/values/InventoryValues.h"
#include "scenes/windows/DeleteConfirmationBuilder.h"

namespace anvil {

class UIWindow;

class GameManager;
class GameObject;

// Builds the inventory window: its frame, title and close button, the money texts, the three
// grid tabs (tagged "InventorySlots_1".."InventorySlots_3" so items dropped on a tab move to
// that grid; a tab that is on shows its grid and hides the others; tabs 2 and 3 stay locked
// until their grid is bought), the three grids of item slots and the trash; and the Inventory
// that keeps the stock over the grids. Hands the window, the inventory, the money texts and
// the grids to the game manager, and returns the locked tabs for the vendor to open.
class InventoryWindowBuilder {
 public:
  // Grids 2 and 3 are bought at the vendor.
  static constexpr int kExtraGrids = kInventoryGrids - 1;

  // What the features wire to: the tabs of grids 2 and 3, with their lock and number marks.
  struct Built {
    std::array<UiFactory::Tab, kExtraGrids> extraTabs{};
  };

  explicit InventoryWindowBuilder(const InventoryValues& values) : values_(values) {}

  Built Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  static constexpr float kWidth = 620.0f;
  static constexpr float kHeight = 580.0f;

  // Names of the objects tests and scripts find: "Grid_<g>" holds "Slot_<g>_<i>".
  static constexpr const char* kWindow = "InventoryWindow";
  static constexpr const char* kTrash = kTrashName.data();
  // The question asked before an item is thrown away.
  static constexpr const char* kDeleteConfirmation = DeleteConfirmationBuilder::kName;
  static constexpr const char* kDeleteYes = DeleteConfirmationBuilder::kYes;
  static constexpr const char* kDeleteNo = DeleteConfirmationBuilder::kNo;

 private:
  void BuildTabs(UiFactory& ui, GameObject* window, GameManager& game, Built& built) const;
  void BuildGrids(UiFactory& ui, GameObject* window, GameManager& game) const;
  static void HideCoveredHudButtons(UIWindow& kit);

  const InventoryValues& values_;
};

}  // namespace anvil
