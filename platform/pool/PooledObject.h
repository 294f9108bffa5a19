#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"

namespace anvil {

class ObjectPool;

// Marks a scene object as belonging to an entry of an ObjectPool, so that Despawn knows where
// it goes back to and the pool forgets the object when the scene destroys it. Added by the
// pool; game code only reads it.
class PooledObject final : public Component {
 public:
  PooledObject(std::weak_ptr<ObjectPool*> pool, std::string entryName, const GameObject* object);
  ~PooledObject() override;

  const std::string& entryName() const { return entryName_; }
  bool BelongsTo(const ObjectPool& pool) const;

 private:
  friend class ObjectPool;

  std::weak_ptr<ObjectPool*> pool_;
  std::string entryName_;
  const GameObject* object_;
};

}  // namespace anvil
