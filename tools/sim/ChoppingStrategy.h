#pragma once

#include "tools/sim/MarkerWatch.h"
#include "tools/sim/StationStrategy.h"

namespace anvil {

// Chops logs into the wood and branches wanted at the chopping block. Wood comes from its own
// tree (oak wood from oak, maple from maple, ebony from ebony); branches from a miss on any
// tree, oak first. A log comes from the inventory, or from the vendor when it sells it and the
// money allows. The block opens the material panel, the log is dropped in and laid on.
// For wood the axe is swung as the marker crosses the centre of the hit window, early or late
// by the hand's error (the game rates the swing by where the marker stands); for branches
// alone it is swung with the marker well outside the window, so the log splits into two
// branches. A marker that stands still in the centre (the woodcutting skill at its limit)
// always hits, so branches are then not made here. Its tally counts the swings and those that
// did what they were aimed at.
class ChoppingStrategy final : public StationStrategy {
 public:
  ChoppingStrategy(MaterialNeeds& needs, HandTiming& hand);

  std::string_view name() const override { return "chopping"; }

 protected:
  bool Busy(const BotView& view) const override;
  bool HasWork(const BotView& view) const override;
  void Work(const BotView& view, PlayerInput& input) override;
  void Look(const BotView& view) override;

 private:
  // The next log to chop and what it is for.
  struct Job {
    int tree = 0;
    int wood = 0;  // the wood aimed at; 0 for branches alone
  };
  Job Next(const BotView& view) const;
  void LayLog(const BotView& view, PlayerInput& input, const Job& job);
  void Swing(const BotView& view, PlayerInput& input);

  Job job_;
  bool onBlock_ = false;  // a log of this strategy's lies on the block
  int woodBefore_ = 0;
  int branchesBefore_ = 0;
  double error_ = 0.0;
  MarkerWatch watch_;
};

}  // namespace anvil
