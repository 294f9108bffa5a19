#pragma once

namespace anvil {

class BotView;
class PlayerInput;
struct MA_Item;

// Buying at the vendor as a player buys: the shop opens, the material's slot is picked, Buy
// opens the amount chooser, "+" is pressed up to the amount, and the choice is confirmed; and
// leaving, with a chooser still open cancelled first. Shared by the vendor's restock and the
// stations' strategies that buy what they work (ore, logs).
struct VendorPurchase {
  // The vendor's slot that sells `item`, or -1 when the vendor does not sell it.
  static int SlotOf(const BotView& view, const MA_Item* item);
  // How many pieces of `item` the money buys, keeping `reserve` bronze.
  static int Affordable(const BotView& view, const MA_Item& item, int reserve);
  // One input towards buying `amount` pieces of `item` from vendor slot `slot`; the purchase
  // is done when the stock shows it.
  static void Step(const BotView& view, PlayerInput& input, const MA_Item& item, int slot,
                   int amount);
  // One input towards the shop and its windows being closed; false when none is open.
  static bool StepOut(const BotView& view, PlayerInput& input);
};

}  // namespace anvil
