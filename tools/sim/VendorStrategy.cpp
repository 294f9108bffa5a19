#include "tools/sim/VendorStrategy.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/catalogue/MA_Item.h"
#include "shop/VendorManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/ShopVisit.h"
#include "tools/sim/VendorPurchase.h"

namespace anvil {
namespace {

// A restock that takes more inputs than this has met something it cannot get past (a refusal,
// a full inventory); it ends and waits for the next hour.
constexpr int kMostInputsPerRestock = 400;

}  // namespace

VendorStrategy::Purchase VendorStrategy::NextPurchase(const BotView& view) {
  const VendorManager* vendor = view.game().vendorManager;
  if (!vendor) return {};
  Purchase best;
  for (std::size_t i = 0; i < vendor->items.size(); ++i) {
    const MA_Item* item = vendor->items[i];
    if (!item) continue;
    const int affordable = VendorPurchase::Affordable(view, *item, kReserve);
    if (affordable <= 0) continue;
    const int stock = view.game().CheckStockAmount(item);
    if (stock == 0 || stock >= kStockGoal) continue;  // no new stacks: the orders need the room
    if (best.item && best.item->buyValue <= item->buyValue) continue;
    best.item = item;
    best.slot = static_cast<int>(i);
    best.amount = std::min(kStockGoal - stock, affordable);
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
    VendorPurchase::StepOut(view, input);
    return;
  }
  const Purchase next = NextPurchase(view);
  if (!next.item) {
    FinishRestock(view);
    return;
  }
  VendorPurchase::Step(view, input, *next.item, next.slot, next.amount);
}

}  // namespace anvil
