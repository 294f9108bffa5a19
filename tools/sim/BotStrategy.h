#pragma once

#include <string_view>

#include "tools/sim/StrikeTally.h"

namespace anvil {

class BotView;
class PlayerInput;

// One activity of the autoplay bot (the vendor, the skills, the quests, ...), written as a few
// plain rules. The bot asks each in turn whether it has something to do and lets the one that
// has give one input at a time until it has nothing left; a strategy closes what it opened.
class BotStrategy {
 public:
  virtual ~BotStrategy() = default;

  // The activity's name, for the run's log.
  virtual std::string_view name() const = 0;
  // Whether it has something to do now (a window of its own still open counts).
  virtual bool Wants(const BotView& view) = 0;
  // Gives the next single input towards it (none while it only watches a timing game).
  virtual void Act(const BotView& view, PlayerInput& input) = 0;

  // Whether, while it holds the turn, the bot looks at the game every frame rather than at its
  // usual pace: a timing game under way (a marker sweeping, the hammer swinging, the bellows'
  // beat) is struck on the frame the hand chooses.
  virtual bool WatchesEveryFrame() const { return false; }
  // Whether, once it wants the turn, it takes it from whatever strategy holds it: what covers
  // the whole shop (a visitor's dialogue) or locks its controls (a tutorial) must be answered
  // before anything behind it is clicked.
  virtual bool TakesOver() const { return false; }
  // How its timing game went so far (nothing for the activities without one).
  virtual StrikeTally tally() const { return {}; }
};

}  // namespace anvil
