#pragma once

#include <string_view>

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
  // Gives the next single input towards it.
  virtual void Act(const BotView& view, PlayerInput& input) = 0;
};

}  // namespace anvil
