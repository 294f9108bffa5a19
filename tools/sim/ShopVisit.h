#pragma once

namespace anvil {

class BotView;
class PlayerInput;

// Opening and leaving the vendor's shop as a player does: the HUD's vendor button opens the
// shop window with the inventory beside it, the back key closes the open windows one by one.
// Shared by the strategies that trade at the vendor.
struct ShopVisit {
  static bool Open(const BotView& view);
  static bool AnyWindowOpen(const BotView& view);
  // One input towards the shop being open; false when it already is.
  static bool StepIn(const BotView& view, PlayerInput& input);
  // One input towards every window being closed; false when none is open.
  static bool StepOut(const BotView& view, PlayerInput& input);
};

}  // namespace anvil
