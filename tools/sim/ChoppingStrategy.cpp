/*
 * Plays the chopping block for two kinds of job: wood, which needs swings that hit, and branches,
 * which need swings that miss. Next picks the job, LayLog buys the log if need be and lays it,
 * Swing times the strikes, and Look settles the count once the block is empty again. The job and
 * the stock held before the log was laid are kept in members from LayLog until Look, so the yield
 * can be told from the difference.
 */
#include "tools/sim/ChoppingStrategy.h"

#include <array>
#include <cmath>

#include "core/GameManager.h"
#include "crafting/Axe.h"
#include "crafting/AxeMarker.h"
#include "items/ItemDatabase.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/ChoppingBlockBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/HandTiming.h"
#include "tools/sim/MaterialDrop.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/ShopVisit.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {
namespace {

using Block = ChoppingBlockBuilder;

struct TreeWood {
  int tree;
  int wood;
};
// The order is the order of preference: Next takes the first tree that fits.
constexpr std::array<TreeWood, 3> kTrees{{{Axe::kOakTree, Axe::kOakWood},
                                          {Axe::kMapleTree, Axe::kMapleWood},
                                          {Axe::kEbonyTree, Axe::kEbonyWood}}};

const Axe* AxeOf(const BotView& view) { return view.Station<Axe>(); }

// Whether a swing can miss: the marker sweeps out past the hit window.
bool CanMiss(const Axe& axe) {
  const AxeMarker::Sweep sweep = axe.CurrentSweep();
  // The sweep must start more than one unit below the window. With sliderMin at 40, a start at
  // 39.5 does not count as missable, and one at 20 does.
  return !sweep.still && sweep.from < axe.sliderMin - 1.0f;
}

const MA_Item* ItemOf(int id) {
  const ItemDatabase* database = ItemDatabase::Instance();
  return database ? database->GetByItemID(id) : nullptr;
}

// Whether a log of `tree` can be had: held, or bought with room for it.
bool CanHave(const BotView& view, int tree, int held) {
  // A held log needs neither money nor a free slot, so the purchase tests are skipped.
  if (held > 0) return true;
  const MA_Item* item = ItemOf(tree);
  return VendorPurchase::SlotOf(view, item) >= 0 && view.game().CheckInventoryEmpty() &&
         VendorPurchase::Affordable(view, *item, StationStrategy::kReserve) > 0;
}

}  // namespace

ChoppingStrategy::ChoppingStrategy(MaterialNeeds& needs, HandTiming& hand)
    : StationStrategy(Block::kStation, needs, hand) {}

// Wood comes before branches. A branch job carries wood 0, the mark that Look, LayLog and Swing go
// by, and is offered only when the axe can miss; any obtainable tree will do for it.
ChoppingStrategy::Job ChoppingStrategy::Next(const BotView& view) const {
  for (const TreeWood& each : kTrees) {
    if (needs_.Wanted(each.wood) > 0 && CanHave(view, each.tree, Have(view, each.tree)))
      return {each.tree, each.wood};
  }
  if (needs_.Wanted(Axe::kBranches) <= 0) return {};
  const Axe* axe = AxeOf(view);
  if (!axe || !CanMiss(*axe)) return {};
  for (const TreeWood& each : kTrees) {
    if (CanHave(view, each.tree, Have(view, each.tree))) return {each.tree, 0};
  }
  return {};
}

bool ChoppingStrategy::Busy(const BotView& view) const {
  const Axe* axe = AxeOf(view);
  return axe && axe->isOnMaterial;
}

bool ChoppingStrategy::HasWork(const BotView& view) const { return Next(view).tree != 0; }

void ChoppingStrategy::Look(const BotView& view) {
  // onBlock_ is set only for a log this strategy laid itself, and clearing it makes sure that each
  // log is counted once.
  if (!onBlock_ || Busy(view)) return;
  // The log is done with: what it gave counts off the wants.
  onBlock_ = false;
  // With 4 held before and 7 now, 3 are taken off the wants.
  if (job_.wood != 0) Made(job_.wood, Held(view, job_.wood) - woodBefore_);
  Made(Axe::kBranches, Held(view, Axe::kBranches) - branchesBefore_);
}

void ChoppingStrategy::Work(const BotView& view, PlayerInput& input) {
  if (!Busy(view)) {
    LayLog(view, input, Next(view));
    return;
  }
  if (StepToStation(view, input)) return;
  if (AxeOf(view)->isReady) Swing(view, input);
}

void ChoppingStrategy::LayLog(const BotView& view, PlayerInput& input, const Job& job) {
  if (job.tree == 0) return;
  // Buying comes before walking to the station, one log at a time; the shop is then left before
  // the block is used.
  if (Have(view, job.tree) == 0) {
    const MA_Item* item = ItemOf(job.tree);
    VendorPurchase::Step(view, input, *item, VendorPurchase::SlotOf(view, item), 1);
    return;
  }
  if (ShopVisit::Open(view)) {
    VendorPurchase::StepOut(view, input);
    return;
  }
  if (StepToStation(view, input)) return;
  if (!MaterialDrop::OpenFor(view, MaterialPanelBuilder::kAxeButton)) {
    if (!StepOutOfWindows(view, input)) input.Click(Block::kBlockButton);
    return;
  }
  if (MaterialDrop::Step(view, input, job.tree, 1)) return;
  // Counted before the click, so that whatever the log yields is measured from the stock before it
  // was laid.
  const int woodHeld = job.wood != 0 ? Held(view, job.wood) : 0;
  const int branchesHeld = Held(view, Axe::kBranches);
  input.Click(MaterialPanelBuilder::kAxeButton);
  if (!Busy(view)) return;  // refused: no room for what the log gives
  job_ = job;
  onBlock_ = true;
  woodBefore_ = woodHeld;
  branchesBefore_ = branchesHeld;
  watch_.Reset();
  // One timing error is drawn for each swing: here for the first, and in Swing after each strike
  // for the next.
  error_ = hand_.NextError();
}

void ChoppingStrategy::Swing(const BotView& view, PlayerInput& input) {
  Watch(true);
  const Axe& axe = *AxeOf(view);
  if (!axe.slider) return;
  const float marker = axe.slider->value();
  // Wood is struck around this centre. Branches are struck at least nine tenths of the way out:
  // with a window of 40 to 60 and a sweep from 0, that is a marker at 5 or below, or 95 or above.
  const float centre = (axe.sliderMin + axe.sliderMax) * 0.5f;
  const AxeMarker::Sweep sweep = axe.CurrentSweep();
  bool strike = false;
  // A branch job can lose its chance to miss while the log is on the block. It then strikes at
  // once, since waiting for the marker to leave the window would never end.
  if (sweep.still || (job_.wood == 0 && !CanMiss(axe))) {
    strike = true;  // every swing hits
  } else if (job_.wood != 0) {
    strike = watch_.StrikeNow(view.now(), marker, centre, error_);
  } else {
    // For branches: near the end of the sweep, far outside the window.
    strike = std::fabs(marker - centre) >= (centre - sweep.from) * 0.9f &&
             !AxeMarker::IsHit(marker, axe.sliderMin, axe.sliderMax);
  }
  if (!strike) return;
  // Judged before the click, from the marker position the hand struck at.
  const bool hit = AxeMarker::IsHit(marker, axe.sliderMin, axe.sliderMax);
  input.Click(Block::kAxeButton);
  ++tally_.strikes;
  // Success is what the job wanted: a hit for wood, a miss for branches.
  if (hit == (job_.wood != 0)) ++tally_.successes;
  watch_.Reset();
  error_ = hand_.NextError();
}

}  // namespace anvil
