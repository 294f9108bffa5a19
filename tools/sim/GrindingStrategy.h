#pragma once

#include "tools/sim/MarkerWatch.h"
#include "tools/sim/StationStrategy.h"

namespace anvil {

// Grinds at the grinding wheel. The wheel takes no goods and gives none, so no want calls for
// it: the smith gives it one spin every `spinEvery` game seconds (the first after
// `firstSpin`), whenever nothing more pressing holds the turn. A spin starts the wheel, strikes
// each of its strokes as the marker crosses the centre of the Excellent window, early or late
// by the hand's error (the game rates each stroke by where the marker stands), and stops the
// wheel. Its tally counts the strokes and the Excellent ones.
class GrindingStrategy final : public StationStrategy {
 public:
  GrindingStrategy(MaterialNeeds& needs, HandTiming& hand);

  std::string_view name() const override { return "grinding"; }

  // When the wheel is played: the first spin, and the seconds between spins.
  double firstSpin = 1800.0;
  double spinEvery = 3600.0;

 protected:
  bool Busy(const BotView& view) const override;
  bool HasWork(const BotView& view) const override;
  void Work(const BotView& view, PlayerInput& input) override;

 private:
  void Stroke(const BotView& view, PlayerInput& input);

  bool spun_ = false;  // a spin has been played
  double lastSpin_ = 0.0;
  double error_ = 0.0;
  MarkerWatch watch_;
};

}  // namespace anvil
