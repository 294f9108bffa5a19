#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;
class ObjectPool;

// A pool of walkers of the street: a list of pool entries, each a name, a template (what
// builds one walker), an initial count and its idle walkers. The walkers wait inactive under
// the pool's own object. The street's spawner takes walkers from it and the exit gives them
// back. Base of the ordinary walkers' pool (NPCPool) and the royal walkers' pool (RoyalPool).
class WalkerPool : public Component {
 public:
  // Builds one walker under the given parent (nullptr when it cannot).
  using Template = std::function<GameObject*(GameObject& parent)>;

  // One entry of the pool, as the scene sets it up.
  struct PoolItem {
    std::string poolItemName;
    int initialCount = 0;
  };

  WalkerPool();
  ~WalkerPool() override;

  // Setting up, while the scene is built: an entry makes its initial count of walkers at once,
  // named after it, inactive under the pool's object. False for a taken name or no template.
  bool AddPoolItem(std::string name, Template walker, int initialCount);
  const std::vector<PoolItem>& objectPool() const { return objectPool_; }

  // The first entry of that name, else none.
  const PoolItem* GetPoolItem(std::string_view itemName) const;
  // Of that entry, the first idle walker, or a new one made under `parent` when none is idle;
  // it comes inactive. None when there is no such entry.
  GameObject* PopFromPool(std::string_view itemName, GameObject* parent);
  // Puts the walker under `parent` (the pool's own object when none), deactivates it and keeps
  // it idle in that entry. False, and nothing changes, when there is no entry of that name.
  bool PushToPool(std::string_view itemName, GameObject& item, GameObject* parent);

  // Whether the walker was made by this pool (or was given back to it).
  bool Owns(const GameObject& walker) const;

  // Counts of an entry: idle walkers, and every walker of it that still exists.
  std::size_t IdleCount(std::string_view itemName) const;
  std::size_t MemberCount(std::string_view itemName) const;
  // Every walker the pool has, over all its entries.
  std::size_t TotalCount() const;

 private:
  ObjectPool& Pool();

  std::vector<PoolItem> objectPool_;
  std::unique_ptr<ObjectPool> pool_;
};

}  // namespace anvil
