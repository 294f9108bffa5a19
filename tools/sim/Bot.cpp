#include "tools/sim/Bot.h"

#include "tools/sim/GridStrategy.h"
#include "tools/sim/OrderStrategy.h"
#include "tools/sim/QuestStrategy.h"
#include "tools/sim/SkillStrategy.h"
#include "tools/sim/VendorStrategy.h"

namespace anvil {

Bot::Bot(Hand hand) : hand_(hand) {
  // In order of importance: a buyer at a counter first, as its patience runs once its order is
  // open. The rest of the shop loop takes the next places as it comes: one for the workstation
  // (make what an order needs) and one per timing game (melt, hammer, chop, grind, enchant),
  // which strikes as often as hand() allows.
  strategies_.push_back(std::make_unique<OrderStrategy>());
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
