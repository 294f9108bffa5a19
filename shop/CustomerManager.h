#pragma once

#include <array>

#include "platform/math/Vector3.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class NPCPool;
class RoyalPool;

// The street in front of the shop: walkers taken from the ordinary and the royal pools, buyers
// sent on by the orders and passers-by on a timer of its own. Seated on the game manager; the
// orders ask it for the next buyer of a freed counter.
class CustomerManager : public Component {
 public:
  // Scene settings: the street's two ends ([0] left, [1] right), the wait between passers-by,
  // the royal buyers' rule, the node walkers are made under, and the facing at each end.
  std::array<Vector3, 2> spawnPosition{};
  float spawnInterval_Min = 6.0f;
  float spawnInterval_Max = 14.0f;
  int royalSpawnLevel = 3;
  int royalSpawnReputation = 150;
  float royalSpawnChance = 0.2f;
  GameObject* pool = nullptr;
  Vector3 leftRotation{0.0f, 90.0f, 0.0f};
  Vector3 rightRotation{0.0f, -90.0f, 0.0f};

  // Set in the scene.
  GameManager* gameManager = nullptr;
  NPCPool* npcPool = nullptr;
  RoyalPool* royalPool = nullptr;

  // What the last spawns drew: the walker, the passer-by's side (as a number and as a flag),
  // the pool entry, the passer-by's wait and the royal draw.
  GameObject* npc = nullptr;
  int way = 0;
  bool which = false;
  int randomNPC = 0;
  float interval = 0.0f;
  float switchNPC = 0.0f;

  // Spawns a walker at the left end of the street (`way` false) or the right end (true): a
  // buyer, or a passer-by when `isBuyer` is false.
  void SpawnBuyer(bool way, bool isBuyer = true);

  // Whether the smith may be visited by royal buyers at all (level and reputation).
  bool RoyalsCome() const;

 protected:
  void Start() override;

 private:
  // Passers-by, for ever: a random wait, then one from a random end.
  Routine SpawnNPC();
  float Draw();
  int DrawBelow(int count);
};

}  // namespace anvil
