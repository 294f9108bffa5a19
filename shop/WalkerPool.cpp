/*
 * Hands out walkers by entry name on top of one ObjectPool, which builds and stores them. An entry
 * goes into both that pool and objectPool_, and taking or giving back looks the name up in
 * objectPool_ first, so an entry has to be added before it is used. Ownership is read from the
 * PooledObject marker on the walker.
 */
#include "shop/WalkerPool.h"

#include <algorithm>

#include "platform/pool/ObjectPool.h"
#include "platform/pool/PooledObject.h"
#include "platform/scene/GameObject.h"

namespace anvil {

WalkerPool::WalkerPool() = default;

// Defined here, where ObjectPool is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
WalkerPool::~WalkerPool() = default;

ObjectPool& WalkerPool::Pool() {
  if (!pool_) pool_ = std::make_unique<ObjectPool>(gameObject());
  return *pool_;
}

bool WalkerPool::AddPoolItem(std::string name, Template walker, int initialCount) {
  if (GetPoolItem(name) || !walker) return false;
  // The name is copied here because it is moved into the list below, and an entry is listed only
  // once the pool has accepted it. A negative count becomes 0.
  if (!Pool().Register(name, std::move(walker), std::max(0, initialCount))) return false;
  objectPool_.push_back({std::move(name), std::max(0, initialCount)});
  return true;
}

const WalkerPool::PoolItem* WalkerPool::GetPoolItem(std::string_view itemName) const {
  const auto found =
      std::find_if(objectPool_.begin(), objectPool_.end(),
                   [itemName](const PoolItem& item) { return item.poolItemName == itemName; });
  return found == objectPool_.end() ? nullptr : &*found;
}

GameObject* WalkerPool::PopFromPool(std::string_view itemName, GameObject* parent) {
  if (!GetPoolItem(itemName)) return nullptr;
  return Pool().Take(itemName, parent);
}

bool WalkerPool::PushToPool(std::string_view itemName, GameObject& item, GameObject* parent) {
  if (!GetPoolItem(itemName)) return false;
  return Pool().Despawn(item, itemName, parent);
}

bool WalkerPool::Owns(const GameObject& walker) const {
  const auto* marker = walker.GetComponent<PooledObject>();
  return pool_ && marker && marker->BelongsTo(*pool_);
}

std::size_t WalkerPool::IdleCount(std::string_view itemName) const {
  return pool_ ? pool_->IdleCount(itemName) : 0;
}

std::size_t WalkerPool::MemberCount(std::string_view itemName) const {
  return pool_ ? pool_->MemberCount(itemName) : 0;
}

std::size_t WalkerPool::TotalCount() const {
  std::size_t total = 0;
  for (const PoolItem& item : objectPool_) total += MemberCount(item.poolItemName);
  return total;
}

}  // namespace anvil
