/*
 * Places goods into a row of slots, finds and counts them there, and takes them out again.
 * CollectSlots must run first, since the other methods work on the slot list it builds. AssignItem
 * records the addition if asked, then tries an existing stack, a requested position and the free
 * slots in turn, with Fill lowering the amount still to place.
 */
#include "items/Assign.h"

#include <spdlog/spdlog.h>

#include "core/DataController.h"
#include "core/GameConstants.h"
#include "core/GameManager.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"

namespace anvil {

namespace {

// Compares IDs, not pointers or grades, so pieces of different grades match. An empty slot matches
// nothing.
bool Holds(const ItemSlotManager& slot, const MA_Item& item) {
  const MA_Item* shown = slot.GetInfo();
  return shown && shown->ID == item.ID;
}

// Whether every object from `object` up to `container` is active.
bool ActiveUnder(const GameObject& object, const GameObject& container) {
  for (const GameObject* at = &object; at; at = at->parent()) {
    // The container's own state is not looked at, so a hidden grid still collects its slots.
    if (at == &container) return true;
    if (!at->activeSelf()) return false;
  }
  return false;
}

}  // namespace

// Skips the work if the slots were already collected, which keeps their list and numbers as they
// are.
void Assign::Awake() {
  if (!collected_) CollectSlots();
}

void Assign::Start() {
  if (m_Container) return;
  spdlog::warn("inventory grid \"{}\" has no container; it takes no part in play",
               gameObject().name);
  SetEnabled(false);
}

void Assign::CollectSlots() {
  collected_ = true;
  slots.clear();
  if (!m_Container) return;
  for (ItemSlotManager* slot : m_Container->GetComponentsInChildren<ItemSlotManager>(true)) {
    if (!ActiveUnder(slot->gameObject(), *m_Container)) continue;
    slot->gridNum = gridNum;
    // Numbered by position among the accepted slots: with the middle one of three inactive, the
    // others get 0 and 1.
    slot->slotNum = static_cast<int>(slots.size());
    slots.push_back(slot);
  }
}

// ---- counting -----------------------------------------------------------------------------

bool Assign::IsFull() const { return CheckEmptySlotNum() == 0; }

// A grid without slots has 0 free, so IsFull reports it as full.
int Assign::CheckEmptySlotNum() const {
  int free = 0;
  for (const ItemSlotManager* slot : slots) {
    if (!slot->IsAssigned()) ++free;
  }
  return free;
}

bool Assign::CheckItemStock(const MA_Item* item, int amount) const {
  return item && CheckItemStockAmount(item) >= amount;
}

int Assign::CheckItemStockAmount(const MA_Item* item) const {
  if (!item) return 0;
  int stock = 0;
  for (const ItemSlotManager* slot : slots) {
    if (Holds(*slot, *item)) stock += slot->GetInfo()->amount;
  }
  return stock;
}

bool Assign::CheckDuplicateItem(const MA_Item* item) const { return StackOf(item) != nullptr; }

ItemSlotManager* Assign::StackOf(const MA_Item* item) const {
  if (!item) return nullptr;
  for (ItemSlotManager* slot : slots) {
    if (Holds(*slot, *item)) return slot;
  }
  return nullptr;
}

// ---- placing ------------------------------------------------------------------------------

void Assign::AssignItem(MA_Item* item, int amount, int grade, bool userData, int enchant,
                        int gridBase, int slotNum) {
  if (!item) return;
  // Recorded before placing, because Fill counts the amount down and the record needs the full
  // number.
  if (userData) RecordAddition(item, amount, grade, enchant, slotNum);

  // A material already in the grid joins its stack, and any requested position is ignored.
  if (item->IsMaterial()) {
    if (ItemSlotManager* stack = StackOf(item)) {
      stack->item_Amount += amount;
      stack->UpdateAmount();
      return;
    }
  }
  if (slotNum != kAnySlot) {
    // Takes one piece at most for goods that do not stack; the loop below places the rest. Of 3
    // pieces, one goes here and two to the first free slots.
    ItemSlotManager* target = TargetSlot(gridBase, slotNum);
    if (target) {
      Fill(*target, item, amount, grade, enchant);
    } else {
      // A remembered place that is taken or outside the grid: the goods still belong in this
      // grid, so they go to its first free slots instead.
      spdlog::debug("slot position {} of grid {} is not free; placing {} elsewhere", slotNum,
                    gridNum, item->itemName);
    }
  }
  for (ItemSlotManager* slot : slots) {
    if (amount <= 0) break;
    if (!slot->IsAssigned()) Fill(*slot, item, amount, grade, enchant);
  }
}

// With a base of 100, position 103 is index 3. A taken slot gives null just as one out of range
// does.
ItemSlotManager* Assign::TargetSlot(int gridBase, int slotNum) const {
  const int index = slotNum - gridBase;
  if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return nullptr;
  ItemSlotManager* slot = slots[static_cast<std::size_t>(index)];
  return slot->IsAssigned() ? nullptr : slot;
}

// The amount is the caller's own counter: a material uses it up in one slot, other goods lower it
// by 1 per slot.
void Assign::Fill(ItemSlotManager& slot, MA_Item* item, int& amount, int grade, int enchant) {
  if (item->IsMaterial()) {
    slot.Assign(item, amount);
    amount = 0;
    return;
  }
  slot.Assign(item, 1);
  slot.grade = grade;
  slot.enchantment = enchant;
  --amount;
}

void Assign::RecordAddition(MA_Item* item, int amount, int grade, int enchant, int slotNum) const {
  if (ItemDatabase* database = ItemDatabase::Instance()) {
    // The database gets one entry for a material stack but one per piece otherwise, so 3 pieces
    // make three calls. The save below gets a single call with the total.
    if (item->IsMaterial()) {
      database->AddItem(item, grade, enchant, slotNum, amount, false);
    } else {
      for (int piece = 0; piece < amount; ++piece) {
        database->AddItem(item, grade, enchant, kAnySlot, 1, false);
      }
    }
  }
  DataController* saves = gameManager && gameManager->dataController ? gameManager->dataController
                                                                     : DataController::Instance();
  if (saves) saves->AddItem(*item, amount, grade, enchant, kAnySlot);
}

// ---- taking out ---------------------------------------------------------------------------

void Assign::UnassignItem(const MA_Item* item, int amount, bool allDelete) {
  if (!item) return;
  for (ItemSlotManager* slot : slots) {
    if (amount <= 0) break;
    if (!Holds(*slot, *item)) continue;
    if (!item->IsMaterial()) {
      slot->Unassign();
      --amount;
    } else if (allDelete) {
      // The amount is not lowered here, so each slot holding this material is cleared.
      slot->Unassign();
    } else {
      // Read first, because DecreaseItem changes the slot. Taking 8 from a stack of 5 leaves 3 for
      // the next one; a stack of 10 gives -2, which ends the loop.
      const int held = slot->item_Amount;
      slot->DecreaseItem(amount);
      amount -= held;
    }
  }
}

// Each matching slot gets the full amount, not a share of it, and nothing is recorded.
void Assign::SetAmount(const MA_Item* item, int amount) {
  if (!item) return;
  for (ItemSlotManager* slot : slots) {
    if (!Holds(*slot, *item)) continue;
    slot->item_Amount = amount;
    slot->UpdateAmount();
  }
}

// Here slotNum is a plain index with no base taken off, and the slot is not checked for being
// free. The whole amount goes into that one slot, even for goods that do not stack.
void Assign::AssignVendorItem(MA_Item* item, int amount, int slotNum) {
  if (slotNum < 0 || static_cast<std::size_t>(slotNum) >= slots.size()) return;
  slots[static_cast<std::size_t>(slotNum)]->Assign(item, amount);
}

}  // namespace anvil
