#pragma once

#include "platform/scene/SingleInstance.h"
#include "shop/WalkerPool.h"

namespace anvil {

// The pool of the street's royal walkers: the royal buyers. One for the whole scene, reached
// as RoyalPool::Instance(); the customer manager takes its walkers from it and the exit gives them
// back.
class RoyalPool final : public WalkerPool, public SingleInstance<RoyalPool> {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace anvil
