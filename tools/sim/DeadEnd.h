#pragma once

#include <cstdint>
#include <string>

#include "tools/sim/MaterialSupply.h"

namespace anvil {

class BotView;
class LostOrders;
struct PlayerData;

// Watches an autoplay run for a dead end: no progress (no level, experience or money gained
// from one game minute to the next) for `hours` game hours. Once stalled, Describe writes the
// state that caused it: what the orders at the counters ask (each material with what is held
// and where the rest would come from) and what the last order refused asked and why, what is
// held, and what could not be had for the orders refused. Used by the sim's run every game minute.
class DeadEnd {
 public:
  explicit DeadEnd(double hours) : hours_(hours) {}

  // Called at the start and every game minute with the record; true once no progress was made
  // for the hours.
  bool Stalled(double now, const PlayerData& record);
  // The game second of the last progress.
  double lastProgress() const { return lastProgress_; }

  // The state of the shop, for the report.
  static std::string Describe(const BotView& view, MaterialSupply::Stations stations,
                              const LostOrders& lost);

 private:
  double hours_;
  bool seen_ = false;
  double lastProgress_ = 0.0;
  int level_ = 0;
  double experience_ = 0.0;
  std::int64_t money_ = 0;
};

}  // namespace anvil
