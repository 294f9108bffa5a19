#include "tools/sim/Bot.h"

#include "tools/sim/GridStrategy.h"
#include "tools/sim/QuestStrategy.h"
#include "tools/sim/SkillStrategy.h"
#include "tools/sim/VendorStrategy.h"

namespace anvil {

Bot::Bot(Hand hand) : hand_(hand) {
  // In order of importance. The shop loop takes the first places as it comes: a strategy for
  // the orders (take or refuse a buyer's order, complete it, haggle), one for the workstation
  // (make what an order needs), and one per timing game (melt, hammer, chop, grind, enchant),
  // which strikes as often as hand() allows. Until then the smith lives on what it has.
  strategies_.push_back(std::make_unique<QuestStrategy>());
  strategies_.push_back(std::make_unique<SkillStrategy>());
  strategies_.push_back(std::make_unique<GridStrategy>());
  strategies_.push_back(std::make_unique<VendorStrategy>());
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
