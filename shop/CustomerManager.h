#pragma once

#include "platform/scene/Component.h"

namespace anvil {

// The street in front of the shop: walkers taken from the ordinary and the royal pools, buyers
// sent on by the orders and passers-by on a timer of its own. Seated on the game manager; the
// orders ask it for the next buyer of a freed counter.
class CustomerManager : public Component {
 public:
  // Spawns a walker at the left end of the street (`way` false) or the right end (true): a
  // buyer, or a passer-by when `isBuyer` is false.
  void SpawnBuyer(bool way, bool isBuyer = true);
};

}  // namespace anvil
