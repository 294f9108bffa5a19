/*
 * Works out which ingots are short and carries one melt at a time from ore to poured ingots. Next
 * picks the batch afresh from the wants and the stock on every idle turn, so nothing about the
 * batch is stored between turns. Work reads the state of the bellows and the pot instead: idle
 * leads to StartBatch, a burning fire to Heat, risen metal to a tap on the pot, and a completed
 * pot to taking the ingots. Each call moves the melt on by a step and returns. StartBatch and Heat
 * share nextTap_, which times the bellows.
 */
#include "tools/sim/FurnaceStrategy.h"

#include <algorithm>

#include "core/GameManager.h"
#include "crafting/Forge_Blow.h"
#include "crafting/Forge_Pot.h"
#include "crafting/Hammer.h"
#include "crafting/ShapeTable.h"
#include "items/ItemDatabase.h"
#include "items/catalogue/MA_Item.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/FurnaceBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/HandTiming.h"
#include "tools/sim/MaterialDrop.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/ShopVisit.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {
namespace {

using Furnace = FurnaceBuilder;

const Forge_Blow* Bellows(const BotView& view) { return view.Station<Forge_Blow>(); }

// 1 when an ingot of `ingot` lies on the anvil, on its way to a wanted part.
int OnAnvil(const BotView& view, int ingot) {
  // The ingot being forged is no longer counted in the stock, so without this a second one would
  // be melted for the same part.
  const Hammer* hammer = view.Station<Hammer>();
  return hammer && hammer->isReadyMatter && hammer->materialItem &&
                 hammer->materialItem->ID == ingot
             ? 1
             : 0;
}

const MA_Item* ItemOf(int id) {
  const ItemDatabase* database = ItemDatabase::Instance();
  return database ? database->GetByItemID(id) : nullptr;
}

}  // namespace

FurnaceStrategy::FurnaceStrategy(MaterialNeeds& needs, HandTiming& hand)
    : StationStrategy(Furnace::kStation, needs, hand) {}

int FurnaceStrategy::IngotsWanted(const BotView& view, int ingot) const {
  int forParts = 0;
  // A part ID of 0 marks an empty place in the list and is passed over.
  for (const int part : ShapeTable::PartsOf(ingot)) {
    if (part != 0) forParts += needs_.Wanted(part);
  }
  // Stock and the anvil's ingot count only against the parts' share, with a floor of 0. With 3
  // wanted for parts, 1 held and 1 on the anvil, 1 remains; 2 wanted for themselves then make 3.
  if (forParts > 0) forParts = std::max(0, forParts - Have(view, ingot) - OnAnvil(view, ingot));
  return needs_.Wanted(ingot) + forParts;
}

// Ingots are tried in rising ID order and the first that can be supplied wins. Ore in hand sets
// the size even when it falls short: 5 wanted with 2 ore held gives a batch of 2, and the rest
// comes up again at a later call. An amount of 0 means no batch, which HasWork relies on.
FurnaceStrategy::Batch FurnaceStrategy::Next(const BotView& view) const {
  for (int ingot = ShapeTable::kFirstIngot; ingot <= ShapeTable::kLastIngot; ++ingot) {
    const int wanted = IngotsWanted(view, ingot);
    if (wanted <= 0) continue;
    const int ore = ingot - Forge_Blow::kIngotOffset;
    const int held = Have(view, ore);
    if (held > 0) return {ingot, std::min(wanted, held)};
    // No ore held: bought, when the vendor sells it, the money allows and there is room.
    const MA_Item* item = ItemOf(ore);
    if (VendorPurchase::SlotOf(view, item) < 0 || !view.game().CheckInventoryEmpty()) continue;
    const int affordable = VendorPurchase::Affordable(view, *item, kReserve);
    if (affordable > 0) return {ingot, std::min(wanted, affordable)};
  }
  return {};
}

// Any of the three stages counts as busy, so Work does not start a new batch over a melt that is
// lit, risen or waiting to be taken.
bool FurnaceStrategy::Busy(const BotView& view) const {
  const Forge_Blow* blow = Bellows(view);
  return blow && (blow->isReady || blow->done || (blow->_Pot && blow->_Pot->isCompleted));
}

bool FurnaceStrategy::HasWork(const BotView& view) const { return Next(view).amount > 0; }

void FurnaceStrategy::Work(const BotView& view, PlayerInput& input) {
  const Forge_Blow* blow = Bellows(view);
  if (!blow || !blow->_Pot) return;
  if (!Busy(view)) {
    StartBatch(view, input, Next(view));
    return;
  }
  if (StepToStation(view, input)) return;
  if (blow->_Pot->isCompleted) {
    // Both values are read before the click, because taking the ingots can change them. Made is
    // told only once the pot is no longer completed; otherwise the next turn clicks again.
    const int ingot = Forge_Blow::IngotOf(blow->materialNum);
    const int amount = blow->materialAmount;
    input.Click(Furnace::kMeltedIronButton);
    if (!blow->_Pot->isCompleted) Made(ingot, amount);
    return;
  }
  if (blow->done) {
    // The pot takes a tap once the molten metal has risen.
    if (blow->forgePotButton && blow->forgePotButton->interactable)
      input.Click(Furnace::kPotButton);
    return;
  }
  Heat(view, input);
}

void FurnaceStrategy::StartBatch(const BotView& view, PlayerInput& input, const Batch& batch) {
  if (batch.amount <= 0) return;
  const int ore = batch.ingot - Forge_Blow::kIngotOffset;
  // The steps run in a fixed order over several turns: buy ore, leave the shop, reach the station,
  // open the panel, drop the ore, melt. Once bought ore is in stock this branch is skipped.
  if (Have(view, ore) == 0) {
    const MA_Item* item = ItemOf(ore);
    VendorPurchase::Step(view, input, *item, VendorPurchase::SlotOf(view, item), batch.amount);
    return;
  }
  if (ShopVisit::Open(view)) {
    VendorPurchase::StepOut(view, input);
    return;
  }
  if (StepToStation(view, input)) return;
  if (!MaterialDrop::OpenFor(view, MaterialPanelBuilder::kMeltButton)) {
    // The pot is clicked to open the panel only when no other window is left to close.
    if (!StepOutOfWindows(view, input)) input.Click(Furnace::kPotButton);
    return;
  }
  if (MaterialDrop::Step(view, input, ore, batch.amount)) return;
  input.Click(MaterialPanelBuilder::kMeltButton);
  nextTap_ = view.now() + kBeat;
}

void FurnaceStrategy::Heat(const BotView& view, PlayerInput& input) {
  Watch(true);
  // The small tolerance keeps rounding in the summed times from pushing a tap that is due now to a
  // later turn.
  if (view.now() + 1e-9 < nextTap_) return;
  input.Click(Furnace::kBellowsButton);
  ++tally_.strikes;
  // Work calls Heat only while done is false, so finding it true here means this very tap finished
  // the melt, and each melt is counted once.
  if (Bellows(view)->done) ++tally_.successes;
  // The beat runs from this tap, not from when it was due, so lateness shifts the later taps too:
  // 0.1 s late makes the gap 0.3 s.
  nextTap_ = view.now() + kBeat + hand_.NextLateness();
}

}  // namespace anvil
