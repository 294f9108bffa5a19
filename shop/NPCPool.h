#pragma once

#include "platform/scene/SingleInstance.h"
#include "shop/WalkerPool.h"

namespace anvil {

// The pool of the street's ordinary walkers: the villagers who come as buyers and pass by. One for
// the whole scene, reached as NPCPool::Instance(); the customer manager takes its walkers from it
// and the exit gives them back.
class NPCPool final : public WalkerPool, public SingleInstance<NPCPool> {
 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace anvil
