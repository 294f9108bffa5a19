/*
 * Plays one roulette game over many calls, choosing each step from what is on screen and not from
 * a stored stage. Prompts and results are cleared first, then a running throw is followed, and
 * only then does the bot walk, pay or go home. away_ holds the turn from the first call of Act
 * until the walk home is done.
 */
#include "tools/sim/RouletteStrategy.h"

#include "adventure/RouletteManager.h"
#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIWindow.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/stations/RouletteBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/StationWalk.h"

namespace anvil {

using Builder = RouletteBuilder;

const RouletteManager* RouletteStrategy::Roulette(const BotView& view) {
  return view.game().rouletteManager;
}

bool RouletteStrategy::GameOn(const BotView& view) {
  const RouletteManager* roulette = Roulette(view);
  if (!roulette) return false;
  return roulette->isPlaying() || roulette->paidThrowWaiting() ||
         (roulette->resultPanel && roulette->resultPanel->IsVisible());
}

bool RouletteStrategy::Due(const BotView& view) const {
  const RouletteManager* roulette = Roulette(view);
  if (!roulette || roulette->station < 0) return false;
  if (played_ && view.now() - playedAt_ < kEverySeconds) return false;
  // The reserve comes on top of the price: a game at 10000 bronze needs 160000 in hand.
  return view.record().money >= roulette->moneyPrice + kReserve &&
         view.game().CheckInventoryEmptyByAmount(kRoom);
}

bool RouletteStrategy::Wants(const BotView& view) { return GameOn(view) || Due(view) || away_; }

void RouletteStrategy::Act(const BotView& view, PlayerInput& input) {
  const RouletteManager* roulette = Roulette(view);
  if (!roulette) return;
  away_ = true;
  if (view.Shown(NotificationBoxBuilder::kOk)) {
    input.Click(NotificationBoxBuilder::kOk);  // no room for the goods yet
    return;
  }
  if (view.Shown(Builder::kChestButton)) {
    ++chests_;
    input.Click(Builder::kChestButton);
    return;
  }
  if (view.Shown(Builder::kConfirmButton) && roulette->resultPanel->IsVisible()) {
    input.Click(Builder::kConfirmButton);
    return;
  }
  if (roulette->isPlaying()) {
    // While isReady is false nothing is clicked, but the turn is kept.
    if (roulette->isReady) input.Click(Builder::kManager);
    return;  // the coin spins, the dagger flies, the shield turns to face the smith
  }
  // A throw already paid for goes ahead even when Due says no, as it does during the hour after a
  // game.
  if (!Due(view) && !roulette->paidThrowWaiting()) {
    if (!StationWalk::StepHome(view, input)) away_ = false;
    return;
  }
  if (StationWalk::StepTo(view, input, roulette->station)) return;
  // Tried before the pay button, so that a waiting throw is used up before new money is spent; it
  // does not count in games_.
  if (view.Shown(Builder::kPaidThrowButton)) {
    input.Click(Builder::kPaidThrowButton);
  } else if (view.Shown(Builder::kPayMoneyButton)) {
    input.Click(Builder::kPayMoneyButton);
    ++games_;
  } else {
    return;  // the shield still goes back to its place
  }
  // Reached only after one of the two clicks, so a call that found neither button leaves the
  // hour's wait unstarted.
  played_ = true;
  playedAt_ = view.now();
}

}  // namespace anvil
