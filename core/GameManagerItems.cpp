// The item, stock and money operations of the game manager, and the save of slot positions.
#include <tuple>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "core/TextString.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/audio/AudioManager.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/TooltipBox.h"
#include "platform/ui/UIWindow.h"
#include "shop/VendorManager.h"

namespace anvil {

namespace {

constexpr int kBronzePerSilver = 1000;
constexpr int kSilverPerGold = 100;
constexpr int kBronzePerGold = kBronzePerSilver * kSilverPerGold;
constexpr int kAnySlot = 999;
constexpr int kRuneID = 356;
constexpr int kAllRunes = 999;
constexpr const char* kDeleteSound = "CARDBOARD_Drop_Pieces_mono";

// The grid a remembered slot position belongs to (1, 2 or 3), or 0 for none.
int GridOfPosition(int slotPosition) {
  // Positions below 100 belong to no grid. The last range has no upper end, so kAnySlot (999)
  // would count as grid 3; AddItem therefore rules that value out before asking.
  if (slotPosition >= 100 && slotPosition <= 199) return 1;
  if (slotPosition >= 200 && slotPosition <= 299) return 2;
  if (slotPosition >= 300) return 3;
  return 0;
}

// The inverse of GridOfPosition: slot 7 of grid 2 is remembered as 207, and 207 leads back to grid
// 2. This holds for grids 1 and 2 only while their slot numbers stay below 100.
int GridBase(int grid) { return grid * 100; }

void Show(Text* text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

// ---- the grids ----------------------------------------------------------------------------

Assign* GameManager::Grid(int grid) const {
  switch (grid) {
    case 1:
      return slot_1Assign;
    case 2:
      return slot_2Assign;
    case 3:
      return slot_3Assign;
    default:
      return nullptr;
  }
}

bool GameManager::GridUnlocked(int grid) const {
  if (grid == 1) return true;
  // The vendor's marks start at the second grid, so grid 2 asks for mark 0 and grid 3 for mark 1.
  // Without a vendor only the first grid is unlocked.
  return vendorManager && vendorManager->IsGridMarked(grid - 2);
}

bool GameManager::GridTabUsable(int grid) const {
  if (grid == 1) return true;
  if (grid != 2 && grid != 3) return false;
  const Toggle* tab = slotToggle[static_cast<std::size_t>(grid - 2)];
  return tab && tab->interactable;
}

// ---- adding and removing goods ------------------------------------------------------------

void GameManager::AddItem(MA_Item* item, int amount, int grade, bool userData, int enchant,
                          int slotPosition) {
  if (!item) return;
  if (slotPosition != kAnySlot) {
    const int grid = GridOfPosition(slotPosition);
    Assign* target = Grid(grid);
    // A position outside the grids gives a null target, which must be tested first so that
    // GridUnlocked is not asked about grid 0. If the remembered grid is full or locked, the item
    // is placed as if it had no position.
    if (target && !target->IsFull() && GridUnlocked(grid)) {
      target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), slotPosition);
      return;
    }
  }
  // Anywhere: a material joins its stack first, else the first grid with room.
  if (item->IsMaterial()) {
    // Fullness is not tested here, because a material that joins its existing stack needs no free
    // slot.
    for (int grid = 1; grid <= 3; ++grid) {
      Assign* target = Grid(grid);
      if (target && GridUnlocked(grid) && target->CheckItemStock(item, 1)) {
        target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), kAnySlot);
        return;
      }
    }
  }
  // Grids are tried in order. When no unlocked grid has room the item is not placed, and the
  // caller is not told.
  for (int grid = 1; grid <= 3; ++grid) {
    Assign* target = Grid(grid);
    if (target && GridUnlocked(grid) && !target->IsFull()) {
      target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), kAnySlot);
      return;
    }
  }
}

void GameManager::RemoveItem(MA_Item* item, int amount, bool userData, int grade) {
  if (!item) return;
  // With userData false only the grids change. SyncRuneAmount relies on this, since the record it
  // reads from is already right.
  if (userData) {
    if (dataController) dataController->DeleteItem(item->ID, amount, grade, false);
    if (ItemDatabase* database = ItemDatabase::Instance()) database->DeleteItem(item, amount, grade);
  }
  if (slot_1Assign) {
    // Each grid is asked to remove the whole remaining amount, then what it held is subtracted.
    // Removing 5 with 3 held here leaves 2 for the next grid; removing 2 with 3 held leaves -1,
    // and the tests for at least 1 below then stop the removal. The held count must be read before
    // UnassignItem changes it.
    const int held = slot_1Assign->CheckItemStockAmount(item);
    if (held >= 1) {
      slot_1Assign->UnassignItem(item, amount, false);
      amount -= held;
    }
  }
  // A locked second grid ends the removal for the third as well.
  if (!GridUnlocked(2)) return;
  if (slot_2Assign) {
    const int held = slot_2Assign->CheckItemStockAmount(item);
    if (amount >= 1 && held >= 1) {
      slot_2Assign->UnassignItem(item, amount, false);
      amount -= held;
    }
  }
  if (slot_3Assign && GridUnlocked(3) && amount >= 1 && slot_3Assign->CheckItemStock(item, 1)) {
    slot_3Assign->UnassignItem(item, amount, false);
  }
}

// ---- stock and room -----------------------------------------------------------------------

bool GameManager::CheckStock(const MA_Item* item) const {
  for (int grid = 1; grid <= 3; ++grid) {
    const Assign* target = Grid(grid);
    // Stock is looked up by whether the grid's tab is usable, whereas AddItem and RemoveItem go by
    // the vendor's mark.
    if (target && GridTabUsable(grid) && target->CheckItemStock(item, 1)) return true;
  }
  return false;
}

int GameManager::CheckStockAmount(const MA_Item* item) const {
  int stock = 0;
  for (int grid = 1; grid <= 3; ++grid) {
    const Assign* target = Grid(grid);
    if (target && GridTabUsable(grid)) stock += target->CheckItemStockAmount(item);
  }
  return stock;
}

bool GameManager::CheckInventoryEmpty() const {
  // True means there is room: one grid that is not full is enough. The third grid is considered
  // only when the second one's tab is usable too.
  if (slot_1Assign && !slot_1Assign->IsFull()) return true;
  if (!GridTabUsable(2)) return false;
  if (slot_2Assign && !slot_2Assign->IsFull()) return true;
  return GridTabUsable(3) && slot_3Assign && !slot_3Assign->IsFull();
}

bool GameManager::CheckInventoryEmptyByAmount(int amount) const {
  // The amount is compared with free slots, not with units in a stack. With 2 free slots in one
  // grid and 3 in another, 5 passes and 6 does not.
  int free = 0;
  for (int grid = 1; grid <= 3; ++grid) {
    const Assign* target = Grid(grid);
    if (target && GridTabUsable(grid) && !target->IsFull()) free += target->CheckEmptySlotNum();
  }
  return free >= amount;
}

// ---- runes --------------------------------------------------------------------------------

void GameManager::SyncRuneAmount() {
  const int runes = dataController ? dataController->playerData.runes : 0;
  if (runes < 1) {
    // The rune item may not have been looked up yet; RemoveItem returns at once for null, so
    // nothing happens then.
    RemoveItem(rune, kAllRunes, false, 999);
    return;
  }
  if (!rune) {
    if (ItemDatabase* database = ItemDatabase::Instance()) rune = database->GetByItemID(kRuneID);
  }
  if (!rune) return;
  // The grid that already shows runes keeps them; every other rune stack goes.
  const auto keepIn = [this, runes](int kept) {
    // The count is set rather than added, so repeated syncs give the same result. The kept grid is
    // not null here, as each branch below tests it before calling.
    Grid(kept)->SetAmount(rune, runes);
    for (int grid = 1; grid <= 3; ++grid) {
      if (grid == kept || !Grid(grid) || !GridTabUsable(grid)) continue;
      Grid(grid)->UnassignItem(rune, 1, true);
    }
  };
  // The lowest grid showing runes wins: if grids 1 and 2 both have them, grid 1 gets the full
  // count and grid 2 loses its stack.
  if (slot_1Assign && slot_1Assign->CheckItemStock(rune, 1)) {
    keepIn(1);
  } else if (slot_2Assign && slot_2Assign->CheckItemStock(rune, 1) && GridUnlocked(2)) {
    keepIn(2);
  } else if (slot_3Assign && slot_3Assign->CheckItemStock(rune, 1) && GridUnlocked(3)) {
    keepIn(3);
  } else {
    // No grid shows runes yet, so they are placed like a new item, with userData false because the
    // count came from the record.
    AddItem(rune, runes, 0, false, 0, kAnySlot);
  }
}

// ---- grades and throwing away -------------------------------------------------------------

ItemSlotManager* GameManager::GetGrade(const MA_Item* item) const {
  // Returns the slot holding the item, from which the caller can read the grade. The search ends
  // at the first grid that reports stock, even if none of its slots matches, and it does not ask
  // whether the grid is unlocked.
  for (int grid = 1; grid <= 3; ++grid) {
    const Assign* target = Grid(grid);
    if (!target || !target->CheckItemStock(item, 1)) continue;
    for (ItemSlotManager* slot : target->slots) {
      if (slot->GetInfo() == item) return slot;
    }
    return nullptr;
  }
  return nullptr;
}

void GameManager::Noti_ConfirmDeleteItem(ItemSlotManager* slot) {
  if (noti_Delete) {
    noti_Delete->SetActive(true);
    noti_Delete->SetAsLastSibling();
  }
  // Only the pointer is kept until DeleteItem runs, so the slot object must outlive the question.
  // A second request replaces the first.
  delete_itemSlot = slot;
}

void GameManager::DeleteItem() {
  ItemSlotManager* slot = delete_itemSlot;
  // The slot may have been emptied while the question was open, so it is checked again. Either way
  // the question closes and the sound plays.
  if (slot && slot->IsAssigned()) {
    MA_Item* item = slot->GetInfo();
    // Runes live in the record's rune count and are only taken off the grid.
    if (item->ID != kRuneID) {
      if (ItemDatabase* database = ItemDatabase::Instance()) {
        database->DeleteItem(item, slot->item_Amount, slot->grade);
      }
      if (dataController) {
        dataController->DeleteItem(item->ID, slot->item_Amount, slot->grade, false);
      }
    }
    // This must come last, because the deletions above read the item, amount and grade from the
    // slot.
    slot->Unassign();
  }
  delete_itemSlot = nullptr;
  if (noti_Delete) noti_Delete->SetActive(false);
  if (services.audio) services.audio->Play(kDeleteSound);
}

// ---- saving slot positions ----------------------------------------------------------------

void GameManager::SaveSlotPosition() {
  if (!dataController) return;
  for (int grid = 1; grid <= 3; ++grid) {
    const Assign* target = Grid(grid);
    if (!target || !GridUnlocked(grid)) continue;
    for (const ItemSlotManager* slot : target->slots) {
      if (!slot->IsAssigned()) continue;
      // The position is stored by item ID, so an item lying in two slots is reported twice, the
      // higher grid last. AddItem reads the same numbering back.
      dataController->SetSlotPosition(slot->GetInfo()->ID, slot->slotNum + GridBase(grid));
    }
  }
}

// ---- money, tooltip and messages ----------------------------------------------------------

void GameManager::SyncCurrencies() {
  const int money = dataController ? dataController->playerData.money : 0;
  // A negative amount also takes this branch and appears whole in bronze; the divisions below
  // would spread the minus sign over the coins. As an example of the other branch, 1234567 gives
  // 12 gold, 34 silver and 567 bronze.
  if (money < kBronzePerSilver) {
    gold = 0;
    silver = 0;
    bronze = money;
  } else {
    gold = money / kBronzePerGold;
    silver = (money / kBronzePerSilver) % kSilverPerGold;
    bronze = money % kBronzePerSilver;
  }
  // The three displays get the same amounts, and Show skips a widget that is not set. All the
  // tuples must have the same type, or the braced list does not compile.
  for (auto [g, s, b] : {std::tuple{inventory_Gold, inventory_Silver, inventory_Bronze},
                         std::tuple{vendor_Gold, vendor_Silver, vendor_Bronze},
                         std::tuple{pub_Gold, pub_Silver, pub_Bronze}}) {
    Show(g, gold);
    Show(s, silver);
    Show(b, bronze);
  }
}

void GameManager::HideTooltip() {
  if (!toolTip) return;
  if (auto* box = toolTip->GetComponent<TooltipBox>()) box->Hide();
}

void GameManager::Notification(Noti noti) {
  const auto value = static_cast<int>(noti);
  // A value outside the range leaves the old text in place, yet the sound and the window still
  // follow. A message added to Noti after Limit_Level would need this bound moved.
  if (value >= 0 && value <= static_cast<int>(Noti::Limit_Level) && noti_Text &&
      services.localization) {
    const std::string& text = TextString::Shared(*services.localization).TextOf(noti);
    if (noti_Text->text() != text) noti_Text->SetText(text);
  }
  if (services.audio) services.audio->Play("Notice_Sound");
  if (noti_window) noti_window->Toggle();
}

}  // namespace anvil
