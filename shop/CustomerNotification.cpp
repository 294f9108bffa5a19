/*
 * Greets a claimed buyer who reaches the counters and tells the player about it. Entering the area
 * changes the walker's layer, starts the marker's blinking, and refreshes the customer buttons and
 * sound through the game manager.
 */
#include "shop/CustomerNotification.h"

#include "core/GameManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioManager.h"
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "shop/OrderManager.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void CustomerNotification::OnTriggerEnter(TriggerVolume& other) {
  GameObject& walker = other.gameObject();
  if (!WalkerEncoding::IsBuyer(walker) || walker.layer != WalkerEncoding::kClaimed) return;
  // This gives up the claimed layer that the guard above asks for, and the exit accepts walkers on
  // the walking layer.
  walker.layer = WalkerEncoding::kWalking;
  // The flag keeps a second buyer from starting another Blink on the same marker while one is
  // running.
  if (!customerEnter) {
    customerEnter = true;
    StartRoutine(Blink());
  }
  animator = walker.GetComponent<Animator>();
  if (animator) animator->SetTrigger(WalkerEncoding::kGreeting);
  if (!gameManager) return;
  if (gameManager->positionNum == 0) {
    // A counter whose buyer still walks up gets its button when that buyer is greeted.
    const OrderManager* orders = orderManager ? orderManager : gameManager->orderManager;
    const bool occupied[2] = {gameManager->customer_LeftOn, gameManager->customer_RightOn};
    const GameObject* customers[2] = {orders ? orders->customer_Left : nullptr,
                                      orders ? orders->customer_Right : nullptr};
    for (int side = 0; side < 2; ++side) {
      GameObject* button = gameManager->customerButton[static_cast<std::size_t>(side)];
      if (occupied[side] && button && !WalkerEncoding::WalkingUp(customers[side])) {
        button->SetActive(true);
      }
    }
  }
  if (AudioManager* audio = gameManager->services.audio) {
    audio->Play(walker.tag == WalkerEncoding::kRoyal ? kRoyalSound : playAudio);
  }
}

Routine CustomerNotification::Blink() {
  // Steps 0, 2 and 4 show the marker, 1 and 3 hide it. At 0.35 seconds a step the whole blink
  // lasts 1.75 seconds.
  for (int shown = 0; shown < 5; ++shown) {
    if (noti_Customer) noti_Customer->SetActive(shown % 2 == 0);
    co_await Wait(noti_time);
  }
  if (noti_Customer) noti_Customer->SetActive(false);
  customerEnter = false;
}

void CustomerNotification::OnDisable() {
  // The blinking stops with the object; the next buyer greeted blinks the marker again.
  customerEnter = false;
}

}  // namespace anvil
