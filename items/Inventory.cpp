/*
 * Spreads the player's goods over three grids and keeps them in step with the player record. Goods
 * enter through AddItem, which tries a remembered place and otherwise hands over to PlaceAnywhere,
 * and leave through RemoveItem, which carries the amount still owed from one grid to the next.
 * Placing goes by GridUnlocked while counting stock and room goes by GridTabUsable, so the two
 * answers agree only while mark and tab change together. For runes the record leads:
 * SyncRuneAmount overwrites what the grids show. Throwing away takes two calls, AskThrowAway to
 * remember the slot and ThrowAwayConfirmed to act on it.
 */
#include "items/Inventory.h"

#include "core/DataController.h"
#include "items/Assign.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/audio/AudioManager.h"
#include "platform/localization/Localization.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace anvil {

namespace {

constexpr const char* kDeleteSound = "CARDBOARD_Drop_Pieces_mono";
// The throw-away question for one piece and for a stack.
constexpr const char* kThrowAwayOne = "UI_Desk_ThrowAwayOne";
constexpr const char* kThrowAwayMany = "UI_Desk_ThrowAwayMany";

// The grid a remembered slot position belongs to (1, 2 or 3), or 0 for none.
int GridOfPosition(int slotPosition) {
  // Position 205 gives grid 2. Anything below 100 gives 0, for which Grid returns null, and the
  // last range has no upper end, so 450 still counts as grid 3.
  if (slotPosition >= 100 && slotPosition <= 199) return 1;
  if (slotPosition >= 200 && slotPosition <= 299) return 2;
  if (slotPosition >= 300) return 3;
  return 0;
}

}  // namespace

// The controller set in the scene wins over the shared instance. Callers still test the result for
// null.
DataController* Inventory::Saves() const {
  return dataController ? dataController : DataController::Instance();
}

// ---- the grids ----------------------------------------------------------------------------

Assign* Inventory::Grid(int grid) const {
  if (grid < 1 || grid > kInventoryGrids) return nullptr;
  return grids[static_cast<std::size_t>(grid - 1)];
}

bool Inventory::GridUnlocked(int grid) const {
  if (grid == 1) return true;
  if (grid < 2 || grid > kInventoryGrids) return false;
  // Grid 1 has no mark, so the array starts at grid 2: grid 3 reads index 1. A mark that is not
  // set counts as locked.
  const GameObject* mark = gridMarks[static_cast<std::size_t>(grid - 2)];
  return mark && mark->activeSelf();
}

bool Inventory::GridTabUsable(int grid) const {
  if (grid == 1) return true;
  if (grid < 2 || grid > kInventoryGrids) return false;
  const Toggle* tab = tabs[static_cast<std::size_t>(grid - 2)];
  return tab && tab->interactable;
}

// ---- adding and removing goods ------------------------------------------------------------

void Inventory::AddItem(MA_Item* item, int amount, int grade, bool userData, int enchant,
                        int slotPosition) {
  if (!item) return;
  if (slotPosition != kAnySlot) {
    const int grid = GridOfPosition(slotPosition);
    Assign* target = Grid(grid);
    // The remembered place is only a wish: if its grid is missing, full or locked, the goods go on
    // to PlaceAnywhere and may end up in another grid.
    if (target && !target->IsFull() && GridUnlocked(grid)) {
      target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), slotPosition);
      return;
    }
  }
  PlaceAnywhere(item, amount, grade, userData, enchant);
}

void Inventory::PlaceAnywhere(MA_Item* item, int amount, int grade, bool userData, int enchant) {
  // A material joins its stack first, else the first grid with room takes the goods.
  if (item->IsMaterial()) {
    // This pass does not ask IsFull, because a material already stocked in a grid can join its
    // stack even when no slot is free there.
    for (int grid = 1; grid <= kInventoryGrids; ++grid) {
      Assign* target = Grid(grid);
      if (target && GridUnlocked(grid) && target->CheckItemStock(item, 1)) {
        target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), kAnySlot);
        return;
      }
    }
  }
  // Grids fill in order, so grid 2 receives goods only when grid 1 is full or not set. If no
  // unlocked grid has room, nothing is placed and the caller gets no sign of it.
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    Assign* target = Grid(grid);
    if (target && GridUnlocked(grid) && !target->IsFull()) {
      target->AssignItem(item, amount, grade, userData, enchant, GridBase(grid), kAnySlot);
      return;
    }
  }
}

void Inventory::RemoveItem(MA_Item* item, int amount, bool userData, int grade) {
  if (!item) return;
  // With userData false only the grids change, which SyncRuneAmount relies on because the record
  // is already right. The grade narrows the removal from the record and the held list, but is not
  // passed on to the grids.
  if (userData) {
    if (DataController* saves = Saves()) saves->DeleteItem(item->ID, amount, grade, false);
    if (ItemDatabase* database = ItemDatabase::Instance())
      database->DeleteItem(item, amount, grade);
  }
  if (Assign* first = Grid(1)) {
    const int held = first->CheckItemStockAmount(item);
    if (held >= 1) {
      first->UnassignItem(item, amount, false);
      // What is left over moves on to the next grid. Removing 5 with 3 held here leaves 2 for grid
      // 2; removing 2 with 3 held leaves -1, and the later grids are skipped by their `amount >=
      // 1` test.
      amount -= held;
    }
  }
  // A locked grid 2 ends the removal, so grid 3 is reached only when both are unlocked.
  if (!GridUnlocked(2)) return;
  if (Assign* second = Grid(2)) {
    const int held = second->CheckItemStockAmount(item);
    if (amount >= 1 && held >= 1) {
      second->UnassignItem(item, amount, false);
      amount -= held;
    }
  }
  Assign* third = Grid(3);
  if (third && GridUnlocked(3) && amount >= 1 && third->CheckItemStock(item, 1)) {
    third->UnassignItem(item, amount, false);
  }
}

// ---- stock and room -----------------------------------------------------------------------

bool Inventory::CheckStock(const MA_Item* item) const {
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    if (target && GridTabUsable(grid) && target->CheckItemStock(item, 1)) return true;
  }
  return false;
}

int Inventory::CheckStockAmount(const MA_Item* item) const {
  int stock = 0;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    // Stock in a grid whose tab cannot be clicked is left out of the sum.
    if (target && GridTabUsable(grid)) stock += target->CheckItemStockAmount(item);
  }
  return stock;
}

bool Inventory::HasFreeSlot() const {
  if (Grid(1) && !Grid(1)->IsFull()) return true;
  // Grid 3 is considered only when the tab of grid 2 is usable too, whereas HasFreeSlots tests
  // each grid by itself.
  if (!GridTabUsable(2)) return false;
  if (Grid(2) && !Grid(2)->IsFull()) return true;
  return GridTabUsable(3) && Grid(3) && !Grid(3)->IsFull();
}

bool Inventory::HasFreeSlots(int amount) const {
  int free = 0;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    if (target && GridTabUsable(grid) && !target->IsFull()) free += target->CheckEmptySlotNum();
  }
  // An amount of zero or less is met even when every grid is full.
  return free >= amount;
}

// ---- runes --------------------------------------------------------------------------------

void Inventory::SyncRuneAmount() {
  const DataController* saves = Saves();
  // Without a save controller the count is taken as zero, so the grids are cleared of runes.
  const int runes = saves ? saves->playerData.runes : 0;
  if (runes < 1) {
    RemoveItem(rune_, kAllRunes, false, kAnyGrade);
    return;
  }
  // The catalogue entry is kept after the first successful lookup. A failed lookup leaves it null,
  // so the next sync tries again.
  if (!rune_) {
    if (ItemDatabase* database = ItemDatabase::Instance()) rune_ = database->GetByItemID(kRuneID);
  }
  if (!rune_) return;
  // The grid that already shows runes keeps them; every other rune stack goes.
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    if (target && target->CheckItemStock(rune_, 1) && GridUnlocked(grid)) {
      KeepRunesIn(grid, runes);
      return;
    }
  }
  // No unlocked grid shows runes yet, so a new stack is placed. userData is false because the
  // record already holds this count and must not have it added again.
  AddItem(rune_, runes, 0, false, 0, kAnySlot);
}

void Inventory::KeepRunesIn(int kept, int runes) {
  // The count is set, not added, so repeated syncs do not pile up runes. The caller has already
  // checked that this grid exists.
  Grid(kept)->SetAmount(rune_, runes);
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    if (grid == kept || !Grid(grid) || !GridTabUsable(grid)) continue;
    Grid(grid)->UnassignItem(rune_, 1, true);
  }
}

// ---- finding a piece and saving places ----------------------------------------------------

ItemSlotManager* Inventory::FirstSlotShowing(const MA_Item* item) const {
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    if (!target || !target->CheckItemStock(item, 1)) continue;
    for (ItemSlotManager* slot : target->slots) {
      if (slot->GetInfo() == item) return slot;
    }
    return nullptr;
  }
  return nullptr;
}

void Inventory::SaveSlotPositions() const {
  DataController* saves = Saves();
  if (!saves) return;
  for (int grid = 1; grid <= kInventoryGrids; ++grid) {
    const Assign* target = Grid(grid);
    if (!target || !GridUnlocked(grid)) continue;
    for (const ItemSlotManager* slot : target->slots) {
      if (!slot->IsAssigned()) continue;
      // Grid and slot are packed into one number: slot 7 of grid 2 is stored as 207, which
      // GridOfPosition later maps back to grid 2.
      saves->SetSlotPosition(slot->GetInfo()->ID, slot->slotNum + GridBase(grid));
    }
  }
}

// ---- throwing away ------------------------------------------------------------------------

void Inventory::NameThePieceAsked(const ItemSlotManager& slot) {
  MA_Item* item = slot.GetInfo();
  // The old preview is cleared before the new piece is assigned, and this happens even if the
  // question text cannot be built for want of a label or localization.
  if (deletePreview) {
    deletePreview->Unassign();
    if (item) deletePreview->Assign(item, slot.item_Amount);
  }
  if (!deleteQuestion || !localization || !item) return;
  const int amount = slot.item_Amount;
  // An enchantment of 3 puts "+3 " before the name; zero adds nothing.
  const std::string plus =
      slot.enchantment >= 1 ? "+" + std::to_string(slot.enchantment) + " " : std::string();
  const std::string name = plus + localization->Translate(item->itemName);
  std::string question = localization->Translate(amount > 1 ? kThrowAwayMany : kThrowAwayOne);
  question = Localization::Fill(std::move(question), "{item}", name);
  deleteQuestion->SetText(
      Localization::Fill(std::move(question), "{amount}", std::to_string(amount)));
}

void Inventory::AskThrowAway(ItemSlotManager* slot) {
  if (slot && slot->IsAssigned()) NameThePieceAsked(*slot);
  if (deleteConfirmation) {
    deleteConfirmation->SetActive(true);
    deleteConfirmation->SetAsLastSibling();
  }
  pendingThrowAway_ = slot;
}

void Inventory::ThrowAwayConfirmed() {
  ItemSlotManager* slot = pendingThrowAway_;
  // The slot is tested again because it may have been emptied between the question and the answer.
  if (slot && slot->IsAssigned()) {
    MA_Item* item = slot->GetInfo();
    // Runes live in the record's rune count and are only taken off the grid.
    if (item->ID != kRuneID) {
      if (ItemDatabase* database = ItemDatabase::Instance()) {
        database->DeleteItem(item, slot->item_Amount, slot->grade);
      }
      if (DataController* saves = Saves()) {
        saves->DeleteItem(item->ID, slot->item_Amount, slot->grade, false);
      }
    }
    // The slot is emptied last, since the removals above still read its amount and grade.
    slot->Unassign();
  }
  // Forgetting the slot means a second confirmation removes nothing more.
  pendingThrowAway_ = nullptr;
  if (deleteConfirmation) deleteConfirmation->SetActive(false);
  if (audio) audio->Play(kDeleteSound);
}

}  // namespace anvil
