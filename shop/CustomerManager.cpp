/*
 * Puts walkers from two pools onto the street. Passers-by come from an endless routine begun in
 * Start, while buyers come from calls to SpawnBuyer. Both kinds share that method, which picks a
 * pool, marks the walker and places it at one end.
 */
#include "shop/CustomerManager.h"

#include <spdlog/spdlog.h>

#include <string>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "shop/NPCPool.h"
#include "shop/RoyalPool.h"
#include "shop/WalkerEncoding.h"

namespace anvil {

void CustomerManager::Start() { StartRoutine(SpawnNPC()); }

float CustomerManager::Draw() {
  Random* random = gameManager ? gameManager->services.random : nullptr;
  // Without a random service the draw is 1, which is not below a royal chance such as 0.2, so the
  // ordinary pool is used.
  return random ? random->Value() : 1.0f;
}

int CustomerManager::DrawBelow(int count) {
  Random* random = gameManager ? gameManager->services.random : nullptr;
  return random ? random->Range(0, count) : 0;
}

bool CustomerManager::RoyalsCome() const {
  if (!gameManager || !gameManager->dataController) return false;
  const PlayerData& record = gameManager->dataController->playerData;
  return record.level >= royalSpawnLevel && record.reputation >= royalSpawnReputation;
}

void CustomerManager::SpawnBuyer(bool rightEnd, bool isBuyer) {
  // Passers-by skip the draw and take 1, keeping them out of the royal pool. With a chance of 0.2,
  // a buyer's draw of 0.15 goes royal only if RoyalsCome agrees.
  switchNPC = isBuyer ? Draw() : 1.0f;
  GameObject* walker = nullptr;
  if (switchNPC < royalSpawnChance && RoyalsCome() && royalPool &&
      !royalPool->objectPool().empty()) {
    randomNPC = DrawBelow(static_cast<int>(royalPool->objectPool().size()));
    walker = royalPool->PopFromPool(
        royalPool->objectPool()[static_cast<std::size_t>(randomNPC)].poolItemName, pool);
    if (walker) {
      walker->tag = std::string(WalkerEncoding::kRoyal);
      walker->layer = WalkerEncoding::kWalking;
    }
  } else if (npcPool && !npcPool->objectPool().empty()) {
    randomNPC = DrawBelow(static_cast<int>(npcPool->objectPool().size()));
    walker = npcPool->PopFromPool(
        npcPool->objectPool()[static_cast<std::size_t>(randomNPC)].poolItemName, pool);
    if (walker) {
      if (isBuyer) {
        walker->tag = std::string(WalkerEncoding::kBuyer);
      } else {
        walker->tag = std::string(WalkerEncoding::kUntagged);
        walker->layer = WalkerEncoding::kWalking;
      }
    }
  }
  if (!walker) {
    spdlog::warn("street: no walker to spawn ({})", isBuyer ? "a buyer" : "a passer-by");
    return;
  }
  npc = walker;
  // The walker is moved and turned while inactive, so it is enabled already standing at its end of
  // the street.
  walker->SetActive(false);
  walker->SetWorldPosition(spawnPosition[rightEnd ? 1 : 0]);
  walker->transform.localEulerAngles = rightEnd ? rightRotation : leftRotation;
  walker->SetActive(true);
}

Routine CustomerManager::SpawnNPC() {
  for (;;) {
    interval = gameManager && gameManager->services.random
                   ? gameManager->services.random->Range(spawnInterval_Min, spawnInterval_Max)
                   : spawnInterval_Max;
    // The wait comes before the spawn, so the street starts without a passer-by.
    co_await Wait(interval);
    way = DrawBelow(2);
    which = way != 0;
    SpawnBuyer(which, false);
  }
}

}  // namespace anvil
