/*
 * Carries a station's job from start to tidy-up, leaving the craft itself to Look, Busy, HasWork
 * and Work. Wants starts and ends jobs through working_, and Act passes the turn to Work or clears
 * up. untidy_ remembers that inputs were given and keeps the turn until windows are closed and the
 * smith is home; retryAt_ makes a job given up wait.
 */
#include "tools/sim/StationStrategy.h"

#include <algorithm>

#include "core/GameManager.h"
#include "crafting/SelectMaterialPanel.h"
#include "items/ItemDatabase.h"
#include "platform/ui/UIWindow.h"
#include "scenes/UiFactory.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "scenes/windows/MaterialPanelBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/MaterialDrop.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/StationWalk.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {

StationStrategy::StationStrategy(std::string station, MaterialNeeds& needs, HandTiming& hand)
    : needs_(needs), hand_(hand), station_(std::move(station)) {}

int StationStrategy::station(const BotView& view) const {
  return StationWalk::IndexOf(view, station_);
}

bool StationStrategy::Wants(const BotView& view) {
  Look(view);
  // A job given up waits, even one whose goods are still in the game (the poured metal or
  // the formed part waits for room in the inventory).
  if (view.now() < retryAt_) return untidy_;
  if (Busy(view)) return true;
  if (!working_ && view.now() >= retryAt_ && HasWork(view)) {
    working_ = true;
    inputsThisJob_ = 0;
  }
  if (working_ && !HasWork(view)) working_ = false;
  return working_ || untidy_;
}

void StationStrategy::Act(const BotView& view, PlayerInput& input) {
  watching_ = false;
  if (view.now() < retryAt_ || (!Busy(view) && !working_)) {
    // Short-circuits, so the walk home starts only when no window is left to close, and untidy_
    // falls only when neither step had anything to do.
    if (!StepOutOfWindows(view, input) && !StationWalk::StepHome(view, input)) untidy_ = false;
    return;
  }
  const auto before = input.count();
  Work(view, input);
  // A call in which Work only waits is not charged to the job.
  if (input.count() == before) return;
  untidy_ = true;
  // Gives up on the first input past kMostInputs; untidy_ stays set, so the following calls clear
  // up during the wait.
  if (++inputsThisJob_ > kMostInputs) {
    working_ = false;
    retryAt_ = view.now() + kRetrySeconds;
  }
}

// Returns false once the smith is at the station, whatever windows are open there; elsewhere they
// are closed before the walk.
bool StationStrategy::StepToStation(const BotView& view, PlayerInput& input) const {
  const int here = station(view);
  if (StationWalk::At(view, here)) return false;
  if (StepOutOfWindows(view, input)) return true;
  return StationWalk::StepTo(view, input, here);
}

bool StationStrategy::StepOutOfWindows(const BotView& view, PlayerInput& input) {
  if (view.Shown(WorkstationBuilder::kChooser)) {
    input.Click(UiFactory::ChooserPart(WorkstationBuilder::kChooser, UiFactory::kChooserCancel));
    return true;
  }
  if (view.Shown(MaterialPanelBuilder::kResultWindow)) {
    input.Click(MaterialPanelBuilder::kResultClose);
    return true;
  }
  if (VendorPurchase::StepOut(view, input)) return true;
  const SelectMaterialPanel* panel = MaterialDrop::Panel(view);
  if (panel && panel->IsOpen()) {
    input.Click(MaterialPanelBuilder::kClose);
    return true;
  }
  return false;
}

// Takes finished pieces off the want, so 5 wanted and 2 made leaves 3, and restarts the input
// count, so a long job that keeps producing is not given up.
void StationStrategy::Made(int id, int made) {
  if (made <= 0) return;
  needs_.Want(id, needs_.Wanted(id) - made);
  inputsThisJob_ = 0;
}

// Adds what already lies in the material slot to the stock that Held counts.
int StationStrategy::Have(const BotView& view, int id) {
  return Held(view, id) + MaterialDrop::InSlot(view, id);
}

int StationStrategy::Held(const BotView& view, int id) {
  const ItemDatabase* database = ItemDatabase::Instance();
  const MA_Item* item = database ? database->GetByItemID(id) : nullptr;
  return item ? view.game().CheckStockAmount(item) : 0;
}

}  // namespace anvil
