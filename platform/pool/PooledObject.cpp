#include "platform/pool/PooledObject.h"

#include "platform/pool/ObjectPool.h"

namespace anvil {

PooledObject::PooledObject(std::weak_ptr<ObjectPool*> pool, std::string entryName,
                           const GameObject* object)
    : pool_(std::move(pool)), entryName_(std::move(entryName)), object_(object) {}

PooledObject::~PooledObject() {
  // The object is going for good: a living pool must not hand it out again.
  if (const auto pool = pool_.lock()) (*pool)->Forget(object_);
}

bool PooledObject::BelongsTo(const ObjectPool& pool) const {
  const auto owner = pool_.lock();
  return owner && *owner == &pool;
}

}  // namespace anvil
