#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

// Buys the two extra inventory grids at the vendor as soon as they can be paid for: with
// runes when the smith holds the grid's rune price, else with money when the grid's price
// leaves kReserve bronze. A purchase the vendor refuses is not asked again for a game hour.
class GridStrategy final : public BotStrategy {
 public:
  static constexpr int kReserve = 1000;
  static constexpr double kRetrySeconds = 3600.0;

  std::string_view name() const override { return "grids"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // The next grid to buy (0 for grid 2, 1 for grid 3, -1 when both are bought), and the
  // button that buys it now, or none.
  static int NextGrid(const BotView& view);
  static const char* NextButton(const BotView& view);

  bool buying_ = false;
  int pressedGrid_ = -1;  // the grid the last press was for
  double pressedAt_ = 0.0;
};

}  // namespace anvil
