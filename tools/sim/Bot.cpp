#include "tools/sim/Bot.h"

#include "tools/sim/AnvilStrategy.h"
#include "tools/sim/ChoppingStrategy.h"
#include "tools/sim/FurnaceStrategy.h"
#include "tools/sim/GridStrategy.h"
#include "tools/sim/GrindingStrategy.h"
#include "tools/sim/OrderStrategy.h"
#include "tools/sim/QuestStrategy.h"
#include "tools/sim/SkillStrategy.h"
#include "tools/sim/VendorStrategy.h"

namespace anvil {

Bot::Bot(Hand hand, std::uint32_t seed) : hand_(hand), timing_(hand, seed) {
  // In order of importance: a buyer at a counter first, as its patience runs once its order is
  // open. The rest of the shop loop takes the next places as it comes: the workstation (make
  // what an order needs) and enchanting before the stations' games, which make what needs()
  // asks for with hand()'s timing: the furnace (ingots, also for the anvil's parts), the anvil,
  // the chopping block, and last the grinding wheel, which makes nothing.
  strategies_.push_back(std::make_unique<OrderStrategy>());
  strategies_.push_back(std::make_unique<QuestStrategy>());
  strategies_.push_back(std::make_unique<SkillStrategy>());
  strategies_.push_back(std::make_unique<GridStrategy>());
  strategies_.push_back(std::make_unique<VendorStrategy>());
  strategies_.push_back(std::make_unique<FurnaceStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<AnvilStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<ChoppingStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<GrindingStrategy>(needs_, timing_));
}

BotStrategy* Bot::strategy(std::string_view name) const {
  for (const auto& each : strategies_) {
    if (each->name() == name) return each.get();
  }
  return nullptr;
}

std::vector<std::pair<std::string, StrikeTally>> Bot::Strikes() const {
  std::vector<std::pair<std::string, StrikeTally>> strikes;
  for (const auto& each : strategies_) {
    if (each->tally().strikes > 0) strikes.emplace_back(std::string(each->name()), each->tally());
  }
  return strikes;
}

void Bot::Think(const BotView& view, PlayerInput& input) {
  if (current_ && !current_->Wants(view)) current_ = nullptr;
  if (!current_) {
    for (const auto& strategy : strategies_) {
      if (strategy->Wants(view)) {
        current_ = strategy.get();
        break;
      }
    }
  }
  if (current_) current_->Act(view, input);
}

}  // namespace anvil
