#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

// Skips each tutorial as a player who knows the shop does: when the old smith's first line
// offers the skip (a new smith's basic tutorial at the start, the forge one at level 2), the
// bot presses it once the text box has grown in, so the tap cannot fall on the veil behind it
// and take the tutorial a line further instead.
class TutorialStrategy final : public BotStrategy {
 public:
  std::string_view name() const override { return "tutorial"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;
  // A tutorial locks the controls any other activity would use.
  bool TakesOver() const override { return true; }

 private:
  static const char* OfferedSkip(const BotView& view);
};

}  // namespace anvil
