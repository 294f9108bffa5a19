#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class Animator;
class GameManager;
class OrderManager;

// The buyer area on the street before the counters. A buyer walking in is claimed: coming from
// the left (its x left of the area's) it takes the left counter if that is free, coming from
// the right the right one, becomes the orders' customer there and is given its order. A buyer
// whose side's counter is taken, or who stands exactly on the area's middle line, gets no
// counter and walks on out as a leaver. Every claimed buyer hears "Enter". On the buyer area's
// object, with a trigger volume; set up by the street's builder.
class BuyerTrigger final : public Component {
 public:
  // Set in the scene; without its own orders it uses the hub's.
  GameManager* gameManager = nullptr;
  OrderManager* orderManager = nullptr;

  // The animation of the last buyer claimed.
  Animator* animator = nullptr;

 protected:
  void OnTriggerEnter(TriggerVolume& other) override;
};

}  // namespace anvil
