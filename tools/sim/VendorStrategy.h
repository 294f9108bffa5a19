#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

struct MA_Item;

// Buys materials at the vendor when the money allows: once a game hour the smith restocks,
// cheapest material first, each up to kStockGoal pieces, never spending below kReserve bronze.
// A purchase is made as a player makes it: the shop opens, the material's slot is picked, Buy
// opens the amount chooser, "+" is pressed up to the amount, and the choice is confirmed; the
// shop closes when the restock is done.
class VendorStrategy final : public BotStrategy {
 public:
  static constexpr int kStockGoal = 10;
  static constexpr int kReserve = 100;
  static constexpr double kRestockSeconds = 3600.0;

  std::string_view name() const override { return "vendor"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;

 private:
  // What to buy next: the cheapest material below its goal that the money allows one of.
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
