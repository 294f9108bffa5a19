/*
 * Claims the pool's single instance on waking and releases it on destruction.
 */
#include "shop/RoyalPool.h"

namespace anvil {

void RoyalPool::Awake() { ClaimInstance(*this); }

void RoyalPool::OnDestroy() { Release(*this); }

}  // namespace anvil
