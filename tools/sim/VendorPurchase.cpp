/*
 * Buys and leaves by reading the shop's state anew each turn and giving the one input that state
 * calls for, so an interrupted purchase resumes wherever the windows stand. Callers find the slot
 * with SlotOf, size the amount with Affordable, and then repeat Step. Nothing here remembers that
 * a purchase was confirmed, so the caller must stop calling Step once its own stock count is
 * satisfied.
 */
#include "tools/sim/VendorPurchase.h"

#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Text.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/ShopVisit.h"

namespace anvil {
namespace {

using Shop = ShopWindowBuilder;

// Reads the amount back from the chooser's label, the number a player would see. A missing label
// or text with no leading number gives 0.
int AmountShown(const VendorManager& vendor) {
  if (!vendor.buy_sliderCurrentText) return 0;
  const std::string& text = vendor.buy_sliderCurrentText->text();
  int amount = 0;
  std::from_chars(text.data(), text.data() + text.size(), amount);
  return amount;
}

}  // namespace

int VendorPurchase::SlotOf(const BotView& view, const MA_Item* item) {
  const VendorManager* vendor = view.game().vendorManager;
  if (!vendor || !item) return -1;
  for (std::size_t i = 0; i < vendor->items.size(); ++i) {
    if (vendor->items[i] == item) return static_cast<int>(i);
  }
  return -1;
}

int VendorPurchase::Affordable(const BotView& view, const MA_Item& item, int reserve) {
  // A price of zero or less counts as not affordable, which also keeps the division below from
  // dividing by zero. With 2500 money, a reserve of 2000 and a price of 120, 500 / 120 gives 4
  // pieces.
  if (item.buyValue <= 0) return 0;
  const int spendable = view.record().money - reserve;
  return spendable > 0 ? spendable / item.buyValue : 0;
}

void VendorPurchase::Step(const BotView& view, PlayerInput& input, const MA_Item& item, int slot,
                          int amount) {
  if (ShopVisit::StepIn(view, input)) return;
  const VendorManager& vendor = *view.game().vendorManager;
  if (view.Shown(Shop::kBuyChooser)) {
    // A chooser left open for another item is cancelled before anything is confirmed, or the wrong
    // goods would be bought.
    if (vendor.selectedItem != &item)
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserCancel));
    else if (AmountShown(vendor) < amount)
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserPlus));
    else
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserConfirm));
    return;
  }
  // The slot has to be selected before Buy is pressed, as the purchase is for the vendor's
  // selected item.
  if (vendor.selectedItem != &item) {
    input.Click("VendorSlot_" + std::to_string(slot));
    return;
  }
  input.Click(Shop::kBuyButton);
}

bool VendorPurchase::StepOut(const BotView& view, PlayerInput& input) {
  if (view.Shown(Shop::kBuyChooser)) {
    input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserCancel));
    return true;
  }
  return ShopVisit::StepOut(view, input);
}

}  // namespace anvil
