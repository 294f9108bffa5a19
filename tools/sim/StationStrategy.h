#pragma once

#include <string>

#include "tools/sim/BotStrategy.h"

namespace anvil {

class HandTiming;
class MaterialNeeds;

// What the strategies of the stations' games (furnace, anvil, chopping block, grinding wheel)
// share. Each works from the wants the bot's orders leave in MaterialNeeds, makes what is
// wanted there and nothing else, and counts a want down by each piece it makes; its hand's
// timing comes from HandTiming. The rules every station follows:
// - a game under way is finished before anything else (its goods are in it);
// - with work that can be done now the station's strategy takes the turn, buys the goods at
//   the vendor when none are held (down to kReserve), walks there, puts them in and plays;
// - with none left it closes what it opened and walks back to the counters;
// - a job that takes more than kMostInputs inputs has met something it cannot get past (a full
//   inventory, an empty purse); it is left for kRetrySeconds of game time.
class StationStrategy : public BotStrategy {
 public:
  static constexpr int kMostInputs = 300;
  static constexpr double kRetrySeconds = 600.0;
  // Bronze kept when buying the goods a want needs: none, as a want is an order's.
  static constexpr int kReserve = 0;

  StationStrategy(std::string station, MaterialNeeds& needs, HandTiming& hand);

  bool Wants(const BotView& view) final;
  void Act(const BotView& view, PlayerInput& input) final;
  bool WatchesEveryFrame() const final { return watching_; }
  StrikeTally tally() const final { return tally_; }

 protected:
  // Whether the station's game is under way: goods in it, or a result to take.
  virtual bool Busy(const BotView& view) const = 0;
  // Whether something wanted can be made now (its goods held, or bought with the money).
  virtual bool HasWork(const BotView& view) const = 0;
  // One input (or none, while watching) towards the work; Watch(true) while a timing game
  // runs. Called with the turn held and either Busy() or HasWork().
  virtual void Work(const BotView& view, PlayerInput& input) = 0;
  // Sees what came of the game since the last look (goods that came after a swing), before
  // the bot asks what it wants.
  virtual void Look(const BotView& /*view*/) {}

  // Pieces of `id` in the inventory, and those with the ones waiting in the material panel's
  // slot (dropped in, not yet taken by the station).
  static int Held(const BotView& view, int id);
  static int Have(const BotView& view, int id);

  // The station's place in the shop's round (-1 when the shop has none).
  int station(const BotView& view) const;
  // One input towards standing at the station with nothing else open; false when there.
  bool StepToStation(const BotView& view, PlayerInput& input) const;
  // One input towards every window closed (the shop's, the result window, the material panel,
  // the inventory); false when none is open.
  static bool StepOutOfWindows(const BotView& view, PlayerInput& input);
  // Counts `made` pieces of `id` off its want; progress gives the job its inputs anew.
  void Made(int id, int made);

  void Watch(bool on) { watching_ = on; }

  MaterialNeeds& needs_;
  HandTiming& hand_;
  StrikeTally tally_;

 private:
  std::string station_;
  bool untidy_ = false;  // it opened windows or walked off the counters, and has not tidied up
  bool working_ = false;
  bool watching_ = false;
  int inputsThisJob_ = 0;
  double retryAt_ = 0.0;
};

}  // namespace anvil
