#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

// The buyers at the counters: a buyer waiting at a counter (its customer button shows at home)
// has its order opened, and, as the smith cannot make pieces before the workstation is in the
// shop, the order is refused at once: a refusal costs less reputation than a buyer left to run
// out of patience, and frees the counter for the next buyer. Accepting, completing and haggling
// join here once the workstation can make what an order asks for.
class OrderStrategy final : public BotStrategy {
 public:
  std::string_view name() const override { return "orders"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;
};

}  // namespace anvil
