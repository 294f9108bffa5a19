#pragma once

namespace anvil {

class ItemSlotManager;

// What the vendor's sell slot hands a dropped item to: the vendor remembers the inventory
// slot the goods come from, opens its amount chooser for a stack, takes a single piece into
// its sell slot and shows the sale price. The item slot calls it; the vendor implements it.
// A sell slot without a handler refuses every drop.
class SellSlotHandler {
 public:
  virtual ~SellSlotHandler() = default;

  // The slot the goods are sold from (the vendor's sell_Item).
  virtual void SetSellItem(ItemSlotManager* source) = 0;
  // Opens the amount chooser for a stack of two or more.
  virtual void ChooseMultiSell() = 0;
  // Whether the sell slot takes a new drop: not while it holds goods or the amount chooser is
  // open for goods dropped before.
  virtual bool TakesGoods() const = 0;
  // The vendor's sell slot (sell_ItemSlot).
  virtual ItemSlotManager* SellItemSlot() = 0;
  // Shows a sale price split into gold, silver and bronze; 0 clears it.
  virtual void SyncCurrencies(int price) = 0;
};

}  // namespace anvil
