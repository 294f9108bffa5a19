#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

struct MA_Item;

// Keeps the materials the smith already holds in stock when the money is plentiful: once a
// game hour, with more than kReserve bronze, each held material below kStockGoal pieces is
// topped up to it, cheapest first, never spending below kReserve. It starts no new stacks, so
// the grids keep their room for what the orders need (the workstation's strategy buys those).
// Purchases go through VendorPurchase as a player makes them; the shop closes when the restock is
// done.
class VendorStrategy final : public BotStrategy {
 public:
  static constexpr int kStockGoal = 10;
  static constexpr int kReserve = 2000;
  static constexpr double kRestockSeconds = 3600.0;

  std::string_view name() const override { return "vendor"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // What to buy next: the cheapest held material below its goal that the money allows one of.
  struct Purchase {
    const MA_Item* item = nullptr;
    int slot = -1;
    int amount = 0;
  };
  static Purchase NextPurchase(const BotView& view);
  void FinishRestock(const BotView& view);

  bool restocking_ = false;
  double nextRestock_ = 0.0;
  int inputsThisRestock_ = 0;
};

}  // namespace anvil
