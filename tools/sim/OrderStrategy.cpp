#include "tools/sim/OrderStrategy.h"

#include "scenes/features/OrderBuilder.h"
#include "tools/sim/BotView.h"
#include "tools/sim/PlayerInput.h"

namespace anvil {

using Orders = OrderBuilder;

bool OrderStrategy::Wants(const BotView& view) {
  return view.Shown(Orders::kRefuseButton) || view.Shown(Orders::kCustomerLeft) ||
         view.Shown(Orders::kCustomerRight);
}

void OrderStrategy::Act(const BotView& view, PlayerInput& input) {
  if (view.Shown(Orders::kRefuseButton)) {
    input.Click(Orders::kRefuseButton);
  } else if (view.Shown(Orders::kCustomerLeft)) {
    input.Click(Orders::kCustomerLeft);
  } else if (view.Shown(Orders::kCustomerRight)) {
    input.Click(Orders::kCustomerRight);
  }
}

}  // namespace anvil
