#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

class RouletteManager;

// Plays the treasure roulette with spare money, by plain rules: when the smith holds kReserve
// bronze beyond a game's price and the grids keep kRoom slots free (room for the best chest),
// at most once every kEverySeconds of game time, the bot walks to the roulette, pays with money
// and, as soon as the dagger is ready, clicks the shield where a player's click at the middle
// of the corner lands (on the face, below its boss), so that the shield's turn at that moment
// decides the chest. A won chest is opened and its goods taken, a miss confirmed, and the bot
// walks home. A throw paid before a restart is thrown the same way.
class RouletteStrategy final : public BotStrategy {
 public:
  static constexpr int kReserve = 150000;
  static constexpr int kRoom = 4;
  static constexpr double kEverySeconds = 3600.0;

  std::string_view name() const override { return "roulette"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

  // Games the bot paid for, and chests it won.
  int games() const { return games_; }
  int chests() const { return chests_; }

 private:
  static const RouletteManager* Roulette(const BotView& view);
  // A game paid for and not settled: the dagger on its way, the result on screen, or a throw
  // that waits after a restart.
  static bool GameOn(const BotView& view);
  bool Due(const BotView& view) const;

  bool away_ = false;
  bool played_ = false;
  double playedAt_ = 0.0;
  int games_ = 0;
  int chests_ = 0;
};

}  // namespace anvil
