#include "tools/sim/Bot.h"

#include "platform/engine/KeyCode.h"
#include "platform/ui/BackAction.h"
#include "scenes/replay/PlayerInput.h"
#include "tools/sim/AnvilStrategy.h"
#include "tools/sim/BotView.h"
#include "tools/sim/ChoppingStrategy.h"
#include "tools/sim/EnchantStrategy.h"
#include "tools/sim/ExpeditionStrategy.h"
#include "tools/sim/FurnaceStrategy.h"
#include "tools/sim/GridStrategy.h"
#include "tools/sim/GrindingStrategy.h"
#include "tools/sim/OrderStrategy.h"
#include "tools/sim/QuestStrategy.h"
#include "tools/sim/RouletteStrategy.h"
#include "tools/sim/SkillStrategy.h"
#include "tools/sim/TutorialStrategy.h"
#include "tools/sim/VendorStrategy.h"
#include "tools/sim/VisitorStrategy.h"
#include "tools/sim/WorkstationStrategy.h"

namespace anvil {
namespace {

// Clicks in a row caught by something in front of their widget before the bot closes it: a
// notice that pops up over a window goes by itself within a try or two.
constexpr int kCaughtClicksBeforeBack = 3;

}  // namespace

Bot::Bot(Hand hand, std::uint32_t seed) : hand_(hand), timing_(hand, seed) {
  // The orders count on what the furnace, the anvil and the chopping block make.
  stations_.furnace = true;
  stations_.anvil = true;
  stations_.choppingBlock = true;
  // In order of importance: a buyer at a counter first, as its patience runs once its order is
  // open (a ready piece the enchanting wants waits for it); then the enchanting table; then the
  // workstation, which buys what the orders taken need, posts what the stations must make to
  // needs() and makes the pieces; then the smith's own affairs; then the stations' games, which
  // make what needs() asks for with hand()'s timing: the furnace (ingots, also for the anvil's
  // parts), the anvil, the chopping block, and last the grinding wheel, which makes nothing.
  // A tutorial comes before all but a visitor: it locks the shop's controls.
  strategies_.push_back(std::make_unique<TutorialStrategy>());
  auto enchanting = std::make_unique<EnchantStrategy>();
  const EnchantStrategy* table = enchanting.get();
  strategies_.push_back(std::make_unique<OrderStrategy>(
      stations_, lost_, [table](const BotView& view, const MA_Item& piece) {
        return table->WantsPiece(view, piece);
      }));
  strategies_.push_back(std::move(enchanting));
  strategies_.push_back(std::make_unique<WorkstationStrategy>(stations_, needs_));
  strategies_.push_back(std::make_unique<QuestStrategy>());
  strategies_.push_back(std::make_unique<SkillStrategy>());
  strategies_.push_back(std::make_unique<GridStrategy>());
  strategies_.push_back(std::make_unique<VendorStrategy>());
  strategies_.push_back(std::make_unique<RouletteStrategy>());
  strategies_.push_back(std::make_unique<ExpeditionStrategy>(stations_, lost_));
  strategies_.push_back(std::make_unique<FurnaceStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<AnvilStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<ChoppingStrategy>(needs_, timing_));
  strategies_.push_back(std::make_unique<GrindingStrategy>(needs_, timing_));
  strategies_.insert(strategies_.begin(), std::make_unique<VisitorStrategy>());  // covers all
}

BotStrategy* Bot::strategy(std::string_view name) const {
  for (const auto& each : strategies_) {
    if (each->name() == name) return each.get();
  }
  return nullptr;
}

void Bot::LeaveOut(std::string_view name) {
  if (current_ && current_->name() == name) current_ = nullptr;
  if (lastHolder_ && lastHolder_->name() == name) lastHolder_ = nullptr;
  std::erase_if(heldSeconds_, [name](const auto& each) { return each.first->name() == name; });
  std::erase_if(strategies_, [name](const auto& each) { return each->name() == name; });
}

std::vector<std::pair<std::string, StrikeTally>> Bot::Strikes() const {
  std::vector<std::pair<std::string, StrikeTally>> strikes;
  for (const auto& each : strategies_) {
    if (each->tally().strikes > 0) strikes.emplace_back(std::string(each->name()), each->tally());
  }
  return strikes;
}

std::vector<std::pair<std::string, double>> Bot::TurnSeconds() const {
  std::vector<std::pair<std::string, double>> seconds;
  for (const auto& each : strategies_) {
    const auto held = heldSeconds_.find(each.get());
    if (held != heldSeconds_.end() && held->second > 0.0)
      seconds.emplace_back(std::string(each->name()), held->second);
  }
  return seconds;
}

void Bot::Think(const BotView& view, PlayerInput& input) {
  // The time since the last thought was the turn's holder's.
  if (lastHolder_) heldSeconds_[lastHolder_] += view.now() - lastThought_;
  lastThought_ = view.now();
  // A window or chooser that another turn left open in front of what this turn clicks (the
  // shop over the counters' buttons, a chooser over the home button) catches the clicks; a
  // player who sees that closes it with the back key, and so does the bot.
  if (caughtClicks_ >= kCaughtClicksBeforeBack && BackAction::Topmost(view.scene().engine())) {
    caughtClicks_ = 0;
    input.Key(KeyCode::Escape);
    lastHolder_ = current_;
    return;
  }
  if (current_ && !current_->Wants(view)) current_ = nullptr;
  // What covers the shop or locks its controls (a visitor's dialogue, then a tutorial) takes
  // the turn from any other, the first of them in the list first, so two never trade it.
  for (const auto& strategy : strategies_) {
    if (strategy->TakesOver() && strategy->Wants(view)) {
      current_ = strategy.get();
      break;
    }
  }
  if (!current_) {
    for (const auto& strategy : strategies_) {
      if (strategy->Wants(view)) {
        current_ = strategy.get();
        break;
      }
    }
  }
  const std::uint64_t given = input.count();
  if (current_) current_->Act(view, input);
  if (input.count() != given) caughtClicks_ = input.LastClickCaught() ? caughtClicks_ + 1 : 0;
  lastHolder_ = current_;
}

}  // namespace anvil
