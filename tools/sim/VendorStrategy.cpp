#include "tools/sim/VendorStrategy.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Text.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/PlayerInput.h"
#include "tools/sim/ShopVisit.h"

namespace anvil {
namespace {

using Shop = ShopWindowBuilder;

// A restock that takes more inputs than this has met something it cannot get past (a refusal,
// a full inventory); it ends and waits for the next hour.
constexpr int kMostInputsPerRestock = 400;

int AmountShown(const VendorManager& vendor) {
  if (!vendor.buy_sliderCurrentText) return 0;
  const std::string& text = vendor.buy_sliderCurrentText->text();
  int amount = 0;
  std::from_chars(text.data(), text.data() + text.size(), amount);
  return amount;
}

}  // namespace

VendorStrategy::Purchase VendorStrategy::NextPurchase(const BotView& view) {
  const VendorManager* vendor = view.game().vendorManager;
  if (!vendor) return {};
  const int spendable = view.record().money - kReserve;
  Purchase best;
  for (std::size_t i = 0; i < vendor->items.size(); ++i) {
    const MA_Item* item = vendor->items[i];
    if (!item || item->buyValue <= 0 || item->buyValue > spendable) continue;
    const int stock = view.game().CheckStockAmount(item);
    if (stock >= kStockGoal) continue;
    if (stock == 0 && !view.game().CheckInventoryEmpty()) continue;  // no room for a new stack
    if (best.item && best.item->buyValue <= item->buyValue) continue;
    best.item = item;
    best.slot = static_cast<int>(i);
    best.amount = std::min(kStockGoal - stock, spendable / item->buyValue);
  }
  return best;
}

void VendorStrategy::FinishRestock(const BotView& view) {
  restocking_ = false;
  nextRestock_ = view.now() + kRestockSeconds;
}

bool VendorStrategy::Wants(const BotView& view) {
  if (!restocking_ && view.now() >= nextRestock_ && NextPurchase(view).item) {
    restocking_ = true;
    inputsThisRestock_ = 0;
  }
  if (restocking_ && !NextPurchase(view).item) FinishRestock(view);
  return restocking_ || ShopVisit::AnyWindowOpen(view);
}

void VendorStrategy::Act(const BotView& view, PlayerInput& input) {
  if (restocking_ && ++inputsThisRestock_ > kMostInputsPerRestock) FinishRestock(view);
  if (!restocking_) {
    if (view.Shown(Shop::kBuyChooser))
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserCancel));
    else
      ShopVisit::StepOut(view, input);
    return;
  }
  if (ShopVisit::StepIn(view, input)) return;
  const VendorManager& vendor = *view.game().vendorManager;
  const Purchase next = NextPurchase(view);
  if (view.Shown(Shop::kBuyChooser)) {
    if (vendor.selectedItem != next.item)
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserCancel));
    else if (AmountShown(vendor) < next.amount)
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserPlus));
    else
      input.Click(Shop::ChooserPart(Shop::kBuyChooser, Shop::kChooserConfirm));
    return;
  }
  if (vendor.selectedItem != next.item) {
    input.Click("VendorSlot_" + std::to_string(next.slot));
    return;
  }
  input.Click(Shop::kBuyButton);
}

}  // namespace anvil
