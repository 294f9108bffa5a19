#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "scenes/replay/Hand.h"
#include "tools/sim/BotStrategy.h"
#include "tools/sim/HandTiming.h"
#include "tools/sim/LostOrders.h"
#include "tools/sim/MaterialNeeds.h"
#include "tools/sim/MaterialSupply.h"

namespace anvil {

class BotView;
class PlayerInput;

// The autoplay bot: a player who looks at the shop and gives one input at a time. Its
// activities are strategies, asked in a fixed order of importance; the one that takes the turn
// keeps it until it has nothing left to do (and has closed what it opened), so two activities
// never fight over a window. Run by the sim every think step.
class Bot {
 public:
  // `seed` seeds the hand's timing (the run's seed), so a run is fixed by its settings.
  explicit Bot(Hand hand, std::uint32_t seed = 1);

  // Gives at most one input.
  void Think(const BotView& view, PlayerInput& input);
  // Whether the strategy holding the turn watches a timing game and wants to think every
  // frame rather than at the usual pace.
  bool WatchesEveryFrame() const { return current_ && current_->WatchesEveryFrame(); }

  Hand hand() const { return hand_; }
  // The strategy that holds the turn, or none.
  const BotStrategy* current() const { return current_; }
  // The strategy of that name, or none.
  BotStrategy* strategy(std::string_view name) const;
  // Leaves the strategy of that name out of the bot (a test that plays one activity alone).
  void LeaveOut(std::string_view name);
  // The strategies that struck in a timing game, by name, with how their strikes went.
  std::vector<std::pair<std::string, StrikeTally>> Strikes() const;
  // The game seconds each strategy has held the turn, by name, in the bot's order (none for a
  // strategy that never held it): where the bot's time goes, the stations' games included.
  std::vector<std::pair<std::string, double>> TurnSeconds() const;
  // What the orders need made at the stations; strategies share it through their constructors.
  const MaterialNeeds& needs() const { return needs_; }
  MaterialNeeds& needs() { return needs_; }
  // The stations whose timing games the bot plays, which the orders may count on.
  MaterialSupply::Stations stations() const { return stations_; }
  // The orders refused for want of materials, money or room.
  const LostOrders& lost() const { return lost_; }
  LostOrders& lost() { return lost_; }

 private:
  Hand hand_;
  HandTiming timing_;
  MaterialNeeds needs_;
  MaterialSupply::Stations stations_;
  LostOrders lost_;
  std::vector<std::unique_ptr<BotStrategy>> strategies_;
  BotStrategy* current_ = nullptr;
  std::unordered_map<const BotStrategy*, double> heldSeconds_;
  const BotStrategy* lastHolder_ = nullptr;
  double lastThought_ = 0.0;
  // The bot's clicks in a row that landed on something in front of their widget.
  int caughtClicks_ = 0;
};

}  // namespace anvil
