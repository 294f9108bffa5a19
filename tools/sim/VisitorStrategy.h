#pragma once

#include "tools/sim/BotStrategy.h"

namespace anvil {

// Answers the special visitors, whose dialogue covers the whole shop while it is open: reads
// each line on with the continue button, accepts every request, and on the visitor's return
// hands the goods over when the stock holds every piece asked for, else declines. It takes
// the turn from any other activity the moment a visitor speaks.
class VisitorStrategy final : public BotStrategy {
 public:
  std::string_view name() const override { return "visitors"; }
  bool Wants(const BotView& view) override;
  void Act(const BotView& view, PlayerInput& input) override;
  bool TakesOver() const override { return true; }

 private:
  static bool StockCoversRequest(const BotView& view);
};

}  // namespace anvil
