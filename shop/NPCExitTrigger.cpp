#include "shop/NPCExitTrigger.h"

#include <spdlog/spdlog.h>

#include "platform/physics/TriggerVolume.h"
#include "platform/scene/GameObject.h"
#include "shop/NPCManager.h"
#include "shop/NPCPool.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void NPCExitTrigger::OnTriggerEnter(TriggerVolume& other) {
  GameObject& walker = other.gameObject();
  if (!walker.GetComponent<NPCManager>()) return;  // only walkers leave through here
  if (walker.layer != WalkerEncoding::kLeaving && walker.layer != WalkerEncoding::kWalking) return;
  walker.SetWorldPosition(initPos);
  // Each walker goes back to the pool that made it, so a royal walker is used again too.
  RoyalPool* royals = RoyalPool::Instance();
  NPCPool* villagers = NPCPool::Instance();
  WalkerPool* owner = royals && royals->Owns(walker) ? static_cast<WalkerPool*>(royals) : villagers;
  if (owner && owner->PushToPool(walker.name, walker, pool)) return;
  // A walker no pool knows stays parked, put away so it does not walk on from there.
  spdlog::warn("street: no walkers' pool takes \"{}\" back; it stays parked", walker.name);
  walker.SetActive(false);
}

}  // namespace anvil
