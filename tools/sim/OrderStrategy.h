#pragma once

#include <functional>

#include "tools/sim/BotStrategy.h"
#include "tools/sim/MaterialSupply.h"

namespace anvil {

class LostOrders;
struct MA_Item;

// The buyers at the counters. A buyer waiting at a counter has its order opened (the bot goes
// home to see it); the order is taken when its piece can be made, together with the orders
// already taken, from what is held, what the vendor sells with the money there is, and what the
// stations the bot works make, with room in the grids for the new stacks and the piece; it is
// refused otherwise (a refusal costs less reputation than a buyer left to run out of patience),
// and the reason is written down. Before taking an order the bot asks for 3 % more when its
// reputation is at least kHaggleReputation, once an order (a refusal costs 3 reputation), and
// takes the order whatever the answer. A taken order whose piece is held, and which the
// enchanting has no more use for, is delivered at its counter.
class OrderStrategy final : public BotStrategy {
 public:
  static constexpr int kHaggleReputation = 50;

  // `holdBack` says whether a ready piece should wait (the enchanting table wants it first).
  OrderStrategy(const MaterialSupply::Stations& stations, LostOrders& lost,
                std::function<bool(const BotView&, const MA_Item&)> holdBack = {})
      : stations_(stations), lost_(lost), holdBack_(std::move(holdBack)) {}

  std::string_view name() const override { return "orders"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // The counter whose buyer needs the smith now (a new order, or a ready piece), or -1.
  int CounterToServe(const BotView& view) const;
  void Decide(const BotView& view, PlayerInput& input);

  const MaterialSupply::Stations& stations_;  // the bot's, which its strategies complete
  LostOrders& lost_;
  std::function<bool(const BotView&, const MA_Item&)> holdBack_;
};

}  // namespace anvil
