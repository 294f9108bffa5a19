#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

// Spends skill points as they come: the window opens, each point goes to the open skill with
// the fewest points that is below its limit (the lowest-numbered on a tie), so the tree grows
// evenly and opens its next skills; the window closes when no point is left.
class SkillStrategy final : public BotStrategy {
 public:
  std::string_view name() const override { return "skills"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // The skill the next point goes to, or -1.
  static int NextSkill(const BotView& view);
};

}  // namespace anvil
