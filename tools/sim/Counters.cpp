/*
 * Works out what the bot knows of both counters' orders from the order manager and the stock,
 * keeping no state of its own. Ready and ToMake both rest on Taken, so a side without a taken
 * order yields nothing.
 */
#include "tools/sim/Counters.h"

#include "core/GameManager.h"
#include "scenes/features/OrderBuilder.h"
#include "shop/OrderManager.h"
#include "tools/sim/BotView.h"

namespace anvil {
namespace {

// How many pieces of `piece` the orders taken before `side` claim.
int ClaimedBefore(const BotView& view, int side, const MA_Item* piece) {
  int claimed = 0;
  for (int other = 0; other < side; ++other) {
    if (Counters::Taken(view, other) == piece) ++claimed;
  }
  return claimed;
}

}  // namespace

const MA_Item* Counters::Taken(const BotView& view, int side) {
  const OrderManager* orders = view.game().orderManager;
  if (!orders) return nullptr;
  const bool taken = side == 0 ? orders->customer_Left_onWork : orders->customer_Right_onWork;
  return taken ? orders->OrderedItem(side) : nullptr;
}

bool Counters::Ready(const BotView& view, int side) {
  const MA_Item* piece = Taken(view, side);
  // With one sword held and both counters asking for it, the left is ready (1 > 0) and the right
  // is not (1 > 1 fails), so ToMake lists it once.
  return piece && view.game().CheckStockAmount(piece) > ClaimedBefore(view, side, piece);
}

std::vector<const MA_Item*> Counters::ToMake(const BotView& view) {
  std::vector<const MA_Item*> pieces;
  for (int side = 0; side < kSides; ++side) {
    if (Taken(view, side) && !Ready(view, side)) pieces.push_back(Taken(view, side));
  }
  return pieces;
}

const char* Counters::Button(int side) {
  return side == 0 ? OrderBuilder::kCustomerLeft : OrderBuilder::kCustomerRight;
}

}  // namespace anvil
