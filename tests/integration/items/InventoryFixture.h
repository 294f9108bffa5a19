#pragma once

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "core/TextString.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Text.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/windows/InventoryWindowBuilder.h"

namespace anvil {

// The game scene with its inventory window open, and what a player would look at: the slots
// of each grid, the tabs, the trash, the notification box. Items of the shipped catalogue are
// named by their identifiers.
class InventoryFixture : public GameTestFixture {
 protected:
  static constexpr int kIronIngot = 309;
  static constexpr int kRune = 356;
  static constexpr int kSword = 101;   // copper shortsword
  static constexpr int kKnife = 154;   // iron knife
  static constexpr int kShield = 293;  // copper round shield
  static constexpr int kSlotsPerGrid = 24;

  void SetUp() override {
    GameTestFixture::SetUp();
    ItemSlotManager::onTooltip = false;
  }

  // Starts the game on `stored` (a fresh record when none) and opens the inventory.
  void StartWith(const PlayerData* stored = nullptr) {
    if (stored) StoreRecord(*stored);
    StartGame();
    TextString::Shared(localization).SetString();
    OpenInventory();
  }

  void OpenInventory() {
    Click(GameSceneBuilder::kInventoryButton);
    Run(0.3f);
    ASSERT_TRUE(game().window_Inventory->IsVisible());
  }

  MA_Item* Item(int id) const { return ItemDatabase::Instance()->GetByItemID(id); }
  Assign& Grid(int grid) const { return *game().Grid(grid); }
  ItemSlotManager& Slot(int grid, int index) const {
    return *Grid(grid).slots.at(static_cast<std::size_t>(index));
  }
  int IdIn(int grid, int index) const {
    const MA_Item* shown = Slot(grid, index).GetInfo();
    return shown ? shown->ID : 0;
  }

  // Drags a slot onto another slot, or onto a named object (a tab, the trash).
  void Drag(ItemSlotManager& from, ItemSlotManager& to) {
    input().DragTo(from.gameObject(), to.gameObject());
    Run(0.05f);
  }
  void Drag(ItemSlotManager& from, const std::string& onto) {
    input().DragTo(from.gameObject(), Object(onto));
    Run(0.05f);
  }

  bool NoticeShown() const { return game().noti_window->IsVisible(); }
  std::string NoticeText() const { return game().noti_Text->text(); }
  bool ConfirmationShown() const { return game().inventory->deleteConfirmation->activeSelf(); }

  // A record with grid 2 (and, with `both`, grid 3) bought.
  static PlayerData RecordWithGrids(bool both = false) {
    PlayerData data;
    data.purchase_Inventory1 = true;
    data.purchase_Inventory2 = both;
    return data;
  }
};

}  // namespace anvil
