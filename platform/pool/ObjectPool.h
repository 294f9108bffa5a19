#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector3.h"

namespace anvil {

class GameObject;

// Named pools of scene objects, for the walkers of the street. Each entry has a factory that
// builds one object under a given parent; objects of an entry are named after it. Taking
// reuses the first idle object of the entry or builds a new one; returning deactivates the
// object and keeps it, under the pool's storage node or a given parent, for the next taker.
// The scene owns the objects; the pool forgets any the scene destroys. Owned by the game's
// pool components (the ordinary and the royal walker pools).
class ObjectPool {
 public:
  // Builds one object under `parent` and returns it (nullptr when it cannot).
  using Factory = std::function<GameObject*(GameObject& parent)>;

  explicit ObjectPool(GameObject& storage);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  // Entries. Registering builds `prewarm` idle objects at once; a taken name or an empty
  // factory is refused.
  bool Register(std::string name, Factory factory, int prewarm = 0);
  bool Has(std::string_view name) const;
  std::size_t EntryCount() const { return entries_.size(); }
  const std::string& EntryName(std::size_t index) const;

  // Taking: the object comes inactive, under `parent` when one is given (a new one is built
  // under `parent`, else under the storage node); nullptr for an unknown entry.
  GameObject* Take(std::string_view name, GameObject* parent = nullptr);
  // Spawning: taken, placed at a world position and activated.
  GameObject* Spawn(std::string_view name, GameObject* parent, const Vector3& worldPosition);

  // Returning: to the entry the object came from, or to the named entry (which also takes
  // objects it did not build). False, and nothing changes, for an unknown entry or an object
  // that is being destroyed. The object is deactivated and put under `parent` (default: the
  // storage node).
  bool Despawn(GameObject& object);
  bool Despawn(GameObject& object, std::string_view name, GameObject* parent = nullptr);

  // Counts.
  std::size_t IdleCount(std::string_view name) const;
  std::size_t MemberCount(std::string_view name) const;  // idle and in use, still existing
  std::size_t InUseCount(std::string_view name) const;
  std::size_t BuiltCount(std::string_view name) const;  // built by the factory, ever

 private:
  friend class PooledObject;

  struct Entry {
    std::string name;
    Factory factory;
    std::deque<GameObject*> idle;
    std::vector<const GameObject*> members;
    std::size_t built = 0;
  };

  Entry* Find(std::string_view name);
  const Entry* Find(std::string_view name) const;
  GameObject* Build(Entry& entry, GameObject& parent);
  void Enlist(Entry& entry, GameObject& object);
  void Forget(const GameObject* object);

  GameObject* storage_;
  std::vector<Entry> entries_;
  std::shared_ptr<ObjectPool*> self_;  // markers hold it weakly to reach a living pool
};

}  // namespace anvil
