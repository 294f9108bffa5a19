/*
 * Registers this pool as the shared instance on waking and releases it on destruction.
 */
#include "shop/NPCPool.h"

namespace anvil {

void NPCPool::Awake() { ClaimInstance(*this); }

void NPCPool::OnDestroy() { Release(*this); }

}  // namespace anvil
