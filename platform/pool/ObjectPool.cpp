/*
 * Hands out scene objects by entry name and takes them back for reuse, so the factory runs only
 * for prewarming or when an entry has no usable idle object. An object joins its entry's members
 * when it is built or first returned and stays there until the pool forgets it; it is in idle only
 * between becoming available and the next take. The PooledObject marker on the object records its
 * entry, which lets a plain Despawn find the way back and lets destruction call Forget.
 */
#include "platform/pool/ObjectPool.h"

#include <spdlog/spdlog.h>

#include <algorithm>

#include "platform/pool/PooledObject.h"
#include "platform/scene/GameObject.h"

namespace anvil {

ObjectPool::ObjectPool(GameObject& storage)
    : storage_(&storage), self_(std::make_shared<ObjectPool*>(this)) {}

// self_ is the last member and so is destroyed first: markers that outlive the pool can no longer
// lock their weak pointer and do not call Forget on it.
ObjectPool::~ObjectPool() = default;

bool ObjectPool::Register(std::string name, Factory factory, int prewarm) {
  if (!factory || Has(name)) {
    spdlog::error("object pool: cannot register the entry \"{}\" ({})", name,
                  factory ? "the name is taken" : "it has no factory");
    return false;
  }
  entries_.push_back({std::move(name), std::move(factory), {}, {}, 0});
  const std::string& registered = entries_.back().name;
  for (int i = 0; i < prewarm; ++i) {
    Entry* entry = Find(registered);
    GameObject* object = Build(*entry, *storage_);
    // A factory that builds nothing ends the prewarming early, yet the entry stays registered and
    // the result is still true.
    if (!object) break;
    entry->idle.push_back(object);
  }
  return true;
}

bool ObjectPool::Has(std::string_view name) const { return Find(name) != nullptr; }

const std::string& ObjectPool::EntryName(std::size_t index) const {
  return entries_.at(index).name;
}

ObjectPool::Entry* ObjectPool::Find(std::string_view name) {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [name](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

const ObjectPool::Entry* ObjectPool::Find(std::string_view name) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [name](const Entry& entry) { return entry.name == name; });
  return found == entries_.end() ? nullptr : &*found;
}

GameObject* ObjectPool::Build(Entry& entry, GameObject& parent) {
  GameObject* object = entry.factory(parent);
  if (!object) {
    spdlog::error("object pool: the factory of \"{}\" built nothing", entry.name);
    return nullptr;
  }
  ++entry.built;
  object->name = entry.name;
  // Deactivated here so that Take yields an inactive object whether it is new or reused.
  object->SetActive(false);
  Enlist(entry, *object);
  return object;
}

void ObjectPool::Enlist(Entry& entry, GameObject& object) {
  auto* marker = object.GetComponent<PooledObject>();
  // An object already listed under this entry is left alone, which keeps members free of
  // duplicates on ordinary returns.
  if (marker && marker->BelongsTo(*this) && marker->entryName_ == entry.name) return;
  if (marker && marker->BelongsTo(*this)) Forget(&object);  // moving to another entry
  if (marker) {
    marker->pool_ = self_;
    marker->entryName_ = entry.name;
  } else {
    object.AddComponent<PooledObject>(self_, entry.name, &object);
  }
  entry.members.push_back(&object);
}

GameObject* ObjectPool::Take(std::string_view name, GameObject* parent) {
  Entry* entry = Find(name);
  if (!entry) {
    spdlog::warn("object pool: no entry \"{}\"", name);
    return nullptr;
  }
  // Reuse is first in, first out: after A and then B are returned, the next take gives A. A
  // destroyed object leaves idle here but stays in members until its marker is destroyed.
  while (!entry->idle.empty()) {
    GameObject* object = entry->idle.front();
    entry->idle.pop_front();
    if (object->destroyed()) continue;  // destroyed this frame, gone at its end
    // Without a parent, a reused object stays where its return put it, which need not be the
    // storage node.
    if (parent) object->SetParent(parent);
    return object;
  }
  return Build(*entry, parent ? *parent : *storage_);
}

GameObject* ObjectPool::Spawn(std::string_view name, GameObject* parent,
                              const Vector3& worldPosition) {
  GameObject* object = Take(name, parent);
  if (!object) return nullptr;
  // Placed while still inactive, so that whatever reacts to the activation finds the object in
  // position.
  object->SetWorldPosition(worldPosition);
  object->SetActive(true);
  return object;
}

bool ObjectPool::Despawn(GameObject& object) {
  const auto* marker = object.GetComponent<PooledObject>();
  if (!marker || !marker->BelongsTo(*this)) {
    spdlog::warn("object pool: \"{}\" does not come from this pool", object.name);
    return false;
  }
  return Despawn(object, marker->entryName(), nullptr);
}

bool ObjectPool::Despawn(GameObject& object, std::string_view name, GameObject* parent) {
  Entry* entry = Find(name);
  if (!entry || object.destroyed()) return false;
  Enlist(*entry, object);
  object.SetParent(parent ? parent : storage_);
  object.SetActive(false);
  // A second return of an idle object must not list it twice, or two takers would get the same
  // object.
  if (std::find(entry->idle.begin(), entry->idle.end(), &object) == entry->idle.end()) {
    entry->idle.push_back(&object);
  }
  return true;
}

void ObjectPool::Forget(const GameObject* object) {
  for (Entry& entry : entries_) {
    std::erase(entry.idle, object);
    std::erase(entry.members, object);
  }
}

std::size_t ObjectPool::IdleCount(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->idle.size() : 0;
}

std::size_t ObjectPool::MemberCount(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->members.size() : 0;
}

std::size_t ObjectPool::InUseCount(std::string_view name) const {
  // Idle objects are members too, so the unsigned subtraction does not wrap; an unknown name gives
  // 0 - 0.
  return MemberCount(name) - IdleCount(name);
}

std::size_t ObjectPool::BuiltCount(std::string_view name) const {
  const Entry* entry = Find(name);
  return entry ? entry->built : 0;
}

}  // namespace anvil
