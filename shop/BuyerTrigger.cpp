/*
 * Turns a buyer crossing the area into the customer of the counter on its side. The occupied flag
 * goes to the game manager and the walker to the orders, which then draw the item.
 */
#include "shop/BuyerTrigger.h"

#include <string>

#include "core/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "shop/OrderManager.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void BuyerTrigger::OnTriggerEnter(TriggerVolume& other) {
  GameObject& walker = other.gameObject();
  if (!WalkerEncoding::IsBuyer(walker) || walker.layer != WalkerEncoding::kWalking) return;
  OrderManager* orders = orderManager  ? orderManager
                         : gameManager ? gameManager->orderManager
                                       : nullptr;
  if (!gameManager || !orders) return;
  // The guards above come first, so a walker that cannot be served keeps its walking layer.
  walker.layer = WalkerEncoding::kClaimed;
  animator = walker.GetComponent<Animator>();
  const float walkerX = walker.WorldPosition().x;
  const float lineX = gameObject().WorldPosition().x;
  bool claimed = false;
  if (walkerX < lineX && !gameManager->customer_LeftOn) {
    // Flag and customer must be set before GetOrderItem: it reads the customer's tag to recognise
    // a royal buyer, and frees the counter again when no item fits.
    gameManager->customer_LeftOn = true;
    orders->customer_Left = &walker;
    if (animator) animator->SetBool(WalkerEncoding::kMirror, false);
    orders->GetOrderItem("Left");
    claimed = true;
  } else if (walkerX > lineX && !gameManager->customer_RightOn) {
    gameManager->customer_RightOn = true;
    orders->customer_Right = &walker;
    if (animator) animator->SetBool(WalkerEncoding::kMirror, true);
    orders->GetOrderItem("Right");
    claimed = true;
  }
  if (!claimed) {
    // Nothing waits for it at the counters: it leaves at once instead of standing claimed for
    // ever, and the exit takes it back.
    walker.tag = std::string(WalkerEncoding::kUntagged);
    walker.layer = WalkerEncoding::kLeaving;
  }
  if (animator) animator->SetTrigger(WalkerEncoding::kEnter);
}

}  // namespace anvil
