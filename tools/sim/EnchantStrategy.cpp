/*
 * Buys enchant scrolls and takes ready pieces through the enchanting table, choosing each step
 * anew from what the screen shows. Wants asks for the turn while there is something to buy,
 * enchant or close; Act then handles scrolls first, the open shop next and the table last.
 * PieceToEnchant finds the slot to work on through Worth, and inputsOn_ bounds the effort spent on
 * one piece. away_ stays set from the first Act until nothing is left to close or walk.
 */
#include "tools/sim/EnchantStrategy.h"

#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "crafting/EnchantManager.h"
#include "items/Assign.h"
#include "items/Inventory.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIWindow.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/EnchantingTableBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/Counters.h"
#include "tools/sim/ShopVisit.h"
#include "tools/sim/StationWalk.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {
namespace {

using Table = EnchantingTableBuilder;
constexpr const char* kStation = "EnchantingTable";

int ScrollsHeld() {
  const ItemDatabase* database = ItemDatabase::Instance();
  return database ? database->GetAmountItem(EnchantManager::kScrollName) : 0;
}

}  // namespace

const EnchantManager* EnchantStrategy::Table(const BotView& view) {
  const GameObject* object = view.scene().FindKept("EnchantManager");
  return object ? object->GetComponent<EnchantManager>() : nullptr;
}

bool EnchantStrategy::TableOpen(const BotView& view) {
  const EnchantManager* table = Table(view);
  if (!table) return false;
  for (const UIWindow* window : {table->enchant_Window, table->enchantInfo_Panel}) {
    if (window && window->IsVisible()) return true;
  }
  // A running spell or a result waiting for its OK counts as open too, so Wants keeps the turn
  // until both are dealt with.
  return table->isEnchanting() || view.Shown(Table::kResultButton);
}

bool EnchantStrategy::Worth(const BotView& view, const ItemSlotManager& slot) const {
  const EnchantManager* table = Table(view);
  if (!table || view.record().level < table->limitUseLevel) return false;
  const int level = slot.enchantment;
  if (EnchantManager::ChanceFor(table->chanceProbability, level) < kLeastChance) return false;
  if (ScrollsHeld() < EnchantManager::ScrollsFor(table->scrollPrice, level)) return false;
  // The key includes the level, so a piece raised from 1 to 2 starts a new count. Once 41 inputs
  // are counted at one level, the slot no longer passes.
  const auto tried = inputsOn_.find({&slot, level});
  return tried == inputsOn_.end() || tried->second <= kMostInputsPerPiece;
}

// Goes through the counters left to right, then the grids in order, and stops at the first slot
// that passes Worth. Slots are matched by catalogue entry, so when one held copy fails Worth
// another may still be chosen.
EnchantStrategy::Found EnchantStrategy::PieceToEnchant(const BotView& view) const {
  const Inventory* inventory = view.game().inventory;
  if (!inventory) return {};
  for (int side = 0; side < Counters::kSides; ++side) {
    const MA_Item* piece = Counters::Taken(view, side);
    if (!piece || !Counters::Ready(view, side)) continue;
    for (int grid = 1; grid <= kInventoryGrids; ++grid) {
      const Assign* slots = inventory->Grid(grid);
      if (!slots || !inventory->GridTabUsable(grid)) continue;
      for (const ItemSlotManager* slot : slots->slots) {
        if (slot && slot->GetInfo() == piece && Worth(view, *slot)) return {grid, slot};
      }
    }
  }
  return {};
}

bool EnchantStrategy::WantsPiece(const BotView& view, const MA_Item& piece) const {
  const Found found = PieceToEnchant(view);
  return found.slot && found.slot->GetInfo() == &piece;
}

bool EnchantStrategy::ScrollsToBuy(const BotView& view) const {
  const EnchantManager* table = Table(view);
  if (!table || table->isProcessing || (table->ItemSlot && table->ItemSlot->IsAssigned()))
    return false;  // a piece on the table needs its slot back first
  // A new stack of scrolls leaves a slot free for a piece taken off the table.
  const int room = ScrollsHeld() == 0 ? 2 : 1;
  // The money must exceed the limit: at exactly 10000 nothing is bought. With one scroll held, one
  // more reaches kScrollsKept and the buying ends.
  return view.record().level >= table->limitUseLevel && view.record().money > kScrollMoney &&
         ScrollsHeld() < kScrollsKept && view.game().CheckInventoryEmptyByAmount(room);
}

bool EnchantStrategy::Wants(const BotView& view) {
  if (ScrollsToBuy(view) || PieceToEnchant(view).slot || TableOpen(view)) return true;
  if (away_) return true;  // it walks home tidily
  return false;
}

void EnchantStrategy::Act(const BotView& view, PlayerInput& input) {
  away_ = true;
  if (ScrollsToBuy(view)) {
    const MA_Item* scroll =
        ItemDatabase::Instance()->GetMaterialByItemName(EnchantManager::kScrollName);
    const int slot = VendorPurchase::SlotOf(view, scroll);
    if (scroll && slot >= 0) {
      VendorPurchase::Step(view, input, *scroll, slot, kScrollsKept - ScrollsHeld());
      return;
    }
  }
  if (ShopVisit::Open(view)) {
    VendorPurchase::StepOut(view, input);
    return;
  }
  const EnchantManager* table = Table(view);
  const Found found = PieceToEnchant(view);
  if (table && table->isEnchanting()) return;  // the spell works
  if (view.Shown(Table::kResultButton)) {
    input.Click(Table::kResultButton);
    return;
  }
  // A piece dragged onto the table has left the grids: the bot goes on with it.
  const bool onTable =
      table && (table->isProcessing || (table->ItemSlot && table->ItemSlot->IsAssigned()));
  // Both must be missing: a piece lying on the table is no longer found in the grids, yet its
  // enchanting still has to be finished.
  if (!found.slot && !onTable) {
    // Nothing (more) to enchant: the table closes and the bot walks home.
    if (view.Shown(Table::kWindowClose)) {
      input.Click(Table::kWindowClose);
    } else if (!VendorPurchase::StepOut(view, input) && !StationWalk::StepHome(view, input)) {
      // Cleared once there is nothing to close, leave or walk, which lets Wants return false.
      away_ = false;
    }
    return;
  }
  // Counted before the input is chosen, and just while a piece is found in the grids, since its
  // slot is the key.
  if (found.slot) ++inputsOn_[{found.slot, found.slot->enchantment}];
  // The table's steps are tested with the latest first, so a call takes the furthest one on offer:
  // Confirm comes before Enchant, and dragging the piece in comes near the end.
  if (view.Shown(Table::kConfirmButton)) {
    input.Click(Table::kConfirmButton);
  } else if (view.Shown(Table::kEnchantButton)) {
    input.Click(Table::kEnchantButton);
  } else if (table && table->isProcessing) {
    input.Click(Table::kCancelButton);  // an offer of a piece it no longer wants
  } else if (StationWalk::StepTo(view, input, StationWalk::IndexOf(view, kStation))) {
  } else if (!view.Shown(Table::kWindow)) {
    input.Click(Table::kOpenButton);
  } else if (table && table->ItemSlot && table->ItemSlot->IsAssigned()) {
    input.Click(Table::kContinueButton);
  } else if (view.Shown(found.slot->gameObject().name)) {
    // found.slot is set here: without it, the early return above is passed just with a piece on
    // the table, and the earlier branches have taken that case.
    input.Drag(found.slot->gameObject().name, Table::kInputSlot);
  } else {
    input.Click("Tab_" + std::to_string(found.grid));
  }
}

}  // namespace anvil
