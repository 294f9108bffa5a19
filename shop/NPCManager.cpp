/*
 * Resets a walker's tag and layer on disabling and on destruction, so no claim or royal mark
 * outlives the visit.
 */
#include "shop/NPCManager.h"

#include <string>

#include "platform/scene/GameObject.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void NPCManager::OnDisable() { Reset(); }

void NPCManager::OnDestroy() { Reset(); }

void NPCManager::Reset() {
  gameObject().tag = std::string(WalkerEncoding::kUntagged);
  gameObject().layer = WalkerEncoding::kWalking;
}

}  // namespace anvil
