#pragma once

#include <array>
#include <functional>
#include <memory>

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

  // What the features wire to: the tabs of grids 2 and 3, with their lock and number marks,
  // and where the window stands each time it opens (its home place unless a feature that
  // opens beside it says otherwise).
  struct Built {
    std::array<UiFactory::Tab, kExtraGrids> extraTabs{};
    std::shared_ptr<std::function<Rect()>> placement;
  };

  explicit InventoryWindowBuilder(const InventoryValues& values) : values_(values) {}

  Built Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  static constexpr float kWidth = 620.0f;
  static constexpr float kHeight = 580.0f;

  // Where the window stands: on its own, clear of the HUD's right-hand buttons (the gear, the
  // right arrow, the bag) and above the home button; and beside the vendor's shop window,
  // which takes the left of the screen, where it covers those buttons and they step away.
  static constexpr Rect kHomeRect{548.0f, 36.0f, kWidth, kHeight};
  static constexpr Rect kBesideShopRect{640.0f, 36.0f, kWidth, kHeight};

  // An open window that does not stand at `rect` is closed and opened again, so it moves to
  // where its placement now says and the HUD buttons it covers are those of its new place.
  static void ReopenUnlessAt(UIWindow& kit, const Rect& rect);

  // Each time `kit` opens it goes where `placement` says, and the HUD buttons it covers there
  // step away until it closes. The shop window stands on the same rule.
  static void PlaceAndHideCoveredHudButtons(UIWindow& kit,
                                            std::shared_ptr<std::function<Rect()>> placement);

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

  const InventoryValues& values_;
};

}  // namespace anvil
