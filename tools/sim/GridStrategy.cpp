/*
 * Buys the extra grids in order, one vendor visit per press. Wants sets buying_ when a grid can be
 * paid for, Act then walks to the shop and presses once, and afterwards the strategy keeps its
 * turn until the windows are closed.
 */
#include "tools/sim/GridStrategy.h"

#include "core/save/PlayerData.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/ShopVisit.h"

namespace anvil {

using Shop = ShopWindowBuilder;

int GridStrategy::NextGrid(const BotView& view) {
  const PlayerData& record = view.record();
  return !record.purchase_Inventory1 ? 0 : !record.purchase_Inventory2 ? 1 : -1;
}

const char* GridStrategy::NextButton(const BotView& view) {
  const PlayerData& record = view.record();
  const int next = NextGrid(view);
  if (next < 0) return nullptr;
  // Runes are tried first; the money path also demands that the reserve of 1000 is left over.
  if (record.runes >= VendorManager::kGridRunePrice[static_cast<std::size_t>(next)])
    return Shop::kBagRuneButton;
  if (record.money >= VendorManager::kGridMoneyPrice + kReserve)
    return next == 0 ? Shop::kBagMoneyButton2 : Shop::kBagMoneyButton3;
  return nullptr;
}

bool GridStrategy::Wants(const BotView& view) {
  // A press counts as refused when the same grid is still next. A purchase moves NextGrid on, so
  // the second grid need not wait.
  const bool refusedLately =
      NextGrid(view) == pressedGrid_ && view.now() - pressedAt_ < kRetrySeconds;
  if (!buying_ && !refusedLately && NextButton(view)) buying_ = true;
  return buying_ || ShopVisit::AnyWindowOpen(view);
}

void GridStrategy::Act(const BotView& view, PlayerInput& input) {
  if (!buying_) {
    ShopVisit::StepOut(view, input);
    return;
  }
  if (ShopVisit::StepIn(view, input)) return;
  // The button is chosen again on arrival, since money or runes may have changed on the way.
  const char* button = NextButton(view);
  // One press buys the grid or is refused; either way this visit ends with it, and a grid
  // still unbought after it waits an hour.
  buying_ = false;
  pressedGrid_ = NextGrid(view);
  pressedAt_ = view.now();
  if (button && view.Shown(button)) input.Click(button);
}

}  // namespace anvil
