/*
 * Breaks entering and leaving the shop into single inputs: each step gives one and returns true,
 * or gives none and returns false once its goal is reached, so callers repeat it.
 */
#include "tools/sim/ShopVisit.h"

#include "core/GameManager.h"
#include "platform/ui/UIWindow.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "tools/sim/BotView.h"

namespace anvil {

bool ShopVisit::Open(const BotView& view) {
  const UIWindow* shop = view.game().window_Shop;
  return shop && shop->IsVisible();
}

// The inventory counts as well, so StepOut goes on pressing Escape while it is still open.
bool ShopVisit::AnyWindowOpen(const BotView& view) {
  const GameManager& game = view.game();
  for (const UIWindow* window : {game.window_Shop, game.window_Inventory}) {
    if (window && window->IsVisible()) return true;
  }
  return false;
}

bool ShopVisit::StepIn(const BotView& view, PlayerInput& input) {
  if (Open(view)) return false;
  input.Click(VendorBuilder::kShopButton);
  return true;
}

bool ShopVisit::StepOut(const BotView& view, PlayerInput& input) {
  if (!AnyWindowOpen(view)) return false;
  input.Key(KeyCode::Escape);
  return true;
}

}  // namespace anvil
