#pragma once

#include "tools/sim/StationStrategy.h"

namespace anvil {

// Melts ore into the ingots wanted at the furnace, and into those the anvil lacks for the
// parts wanted. The ore of an ingot (ingot − 290) comes from the inventory, or from the vendor
// when it sells it and the money allows; as much goes in at once as the want asks and the
// amount skill's chooser lets through. The pot opens the material panel, the ore is dropped
// in and melted; the bellows are tapped on a beat of kBeat seconds, each tap late by the
// hand's error (a late tap lets the fire cool longer, so a melt takes more taps); the pot is
// tapped once the metal has risen, and the poured ingots are taken. Its tally counts bellows
// taps as strikes and melts as successes.
class FurnaceStrategy final : public StationStrategy {
 public:
  static constexpr double kBeat = 0.2;

  FurnaceStrategy(MaterialNeeds& needs, HandTiming& hand);

  std::string_view name() const override { return "furnace"; }

 protected:
  bool Busy(const BotView& view) const override;
  bool HasWork(const BotView& view) const override;
  void Work(const BotView& view, PlayerInput& input) override;

 private:
  // The next batch: the ingot to make and how many pieces.
  struct Batch {
    int ingot = 0;
    int amount = 0;
  };
  Batch Next(const BotView& view) const;
  // Ingots of `ingot` wanted: wanted themselves, and for the parts wanted beyond those held.
  int IngotsWanted(const BotView& view, int ingot) const;
  void StartBatch(const BotView& view, PlayerInput& input, const Batch& batch);
  void Heat(const BotView& view, PlayerInput& input);

  double nextTap_ = 0.0;
};

}  // namespace anvil
