/*
 * Turns the state of the counters and their windows into the bot's next click. Wants and Act both
 * ask CounterToServe, so they agree on which buyer comes next. Act deals with an open window
 * before anything else and walks home to press a counter only when none of the three is showing.
 * An open order goes to Decide, which weighs it against the plan from MaterialSupply and either
 * clicks for it or refuses it and notes the reason in lost_.
 */
#include "tools/sim/OrderStrategy.h"

#include <string>

#include "core/GameManager.h"
#include "core/save/PlayerData.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "scenes/features/OrderBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "shop/OrderManager.h"
#include "tools/sim/BotView.h"
#include "tools/sim/Counters.h"
#include "tools/sim/LostOrders.h"
#include "tools/sim/StationWalk.h"

namespace anvil {
namespace {

using Orders = OrderBuilder;
constexpr const char* kCloseNegotiation = "Button_CloseNegotiation";

bool Visible(const UIWindow* window) { return window && window->IsVisible(); }

}  // namespace

// Scans from side 0 upwards and stops at the first side that needs the smith, so side 0 wins when
// several do. A taken order that is not ready, or is held back, is passed over and does not block
// the sides after it.
int OrderStrategy::CounterToServe(const BotView& view) const {
  const GameManager& game = view.game();
  for (int side = 0; side < Counters::kSides; ++side) {
    const bool occupied = side == 0 ? game.customer_LeftOn : game.customer_RightOn;
    if (!occupied || !game.orderManager || !game.orderManager->OrderedItem(side)) continue;
    const MA_Item* taken = Counters::Taken(view, side);
    if (!taken) return side;  // a new order to look at
    // holdBack_ is tested before the call because it is empty by default, and calling an empty
    // std::function throws.
    if (Counters::Ready(view, side) && !(holdBack_ && holdBack_(view, *taken))) return side;
  }
  return -1;
}

bool OrderStrategy::Wants(const BotView& view) {
  const OrderManager* orders = view.game().orderManager;
  if (!orders) return false;
  // An open window keeps the turn whatever the counters show, so that Act can finish with it.
  if (Visible(orders->window_Order) || Visible(orders->window_Complete) ||
      Visible(orders->window_Negotiation))
    return true;
  const int side = CounterToServe(view);
  // A buyer still walking up has no button yet; the bot waits for it at home.
  return side >= 0 && (view.game().positionNum != 0 || view.Shown(Counters::Button(side)));
}

void OrderStrategy::Act(const BotView& view, PlayerInput& input) {
  // Dereferenced unchecked: Act may run only after Wants returned true, which it does only when
  // there is an order manager.
  const OrderManager& orders = *view.game().orderManager;
  // Tested before the order window because both can be open at once; the other way round, Decide
  // would click on the order while the negotiation waits for its answer.
  if (Visible(orders.window_Negotiation)) {
    if (view.Shown(Orders::kNegotiationOk)) {
      input.Click(Orders::kNegotiationOk);  // a yes takes the order and closes both windows
    } else if (orders.nego_Buttons[0] && orders.nego_Buttons[0]->IsInteractable()) {
      input.Click(Orders::kAsk3Button);
    } else {
      input.Click(kCloseNegotiation);  // asked once; back to the order, to take it
    }
    return;
  }
  if (Visible(orders.window_Order)) {
    Decide(view, input);
    return;
  }
  if (Visible(orders.window_Complete)) {
    input.Click(view.Shown(Orders::kCompleteButton) ? Orders::kCompleteButton
                                                    : Orders::kCloseComplete);
    return;
  }
  if (StationWalk::StepHome(view, input)) return;
  if (const int side = CounterToServe(view); side >= 0) input.Click(Counters::Button(side));
}

void OrderStrategy::Decide(const BotView& view, PlayerInput& input) {
  const OrderManager& orders = *view.game().orderManager;
  const MA_Item* piece = orders.order_ItemSlot ? orders.order_ItemSlot->GetInfo() : nullptr;
  if (!piece) {
    input.Click(Orders::kCloseOrder);
    return;
  }
  // The piece is made together with the orders already taken and not yet made.
  std::vector<const MA_Item*> pieces = Counters::ToMake(view);
  // The list now holds at least this piece, so a size above 1 means that taken orders were counted
  // in.
  pieces.push_back(piece);
  const MaterialSupply::Plan plan = MaterialSupply(view, stations_).For(pieces);
  const auto refused = [&](const char* reason) {
    lost_.SetLast(piece->itemName + (pieces.size() > 1 ? " (with the orders taken)" : "") +
                  ", asking " + plan.Describe() + "; refused for lack of " + reason);
  };
  // Materials, money and room are tested in that order and only the first lack is tallied, so an
  // order short of both materials and money counts as lost for materials.
  if (!plan.Obtainable()) {
    lost_.ForMaterials(plan.Lacking());
    // A cost equal to the money held still passes: with 500 bronze, a vendor cost of 500 goes on
    // to the room test and 501 is refused.
    refused("materials");
  } else if (plan.vendorCost > view.record().money) {
    lost_.ForMoney();
    refused(("money (it holds " + std::to_string(view.record().money) + " bronze)").c_str());
  } else if (!view.game().CheckInventoryEmptyByAmount(plan.newStacks)) {
    lost_.ForRoom();
    refused(("room (" + std::to_string(plan.newStacks) + " free slots needed)").c_str());
  } else {
    // Once this flag is set for the side, the haggle branch is skipped and the order is accepted,
    // which keeps the bot from opening the negotiation over and over.
    const bool asked = orders.customer_Left_on ? orders.nego_Left_3percentFailed
                                               : orders.nego_Right_3percentFailed;
    if (view.record().reputation >= kHaggleReputation && !asked) {
      input.Click(Orders::kHaggleButton);
    } else {
      input.Click(Orders::kAcceptButton);
    }
    return;
  }
  // Reached only by the three refusals, since the branch that haggles or accepts returns above.
  input.Click(Orders::kRefuseButton);
}

}  // namespace anvil
