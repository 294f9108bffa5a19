#include "items/ItemManager.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

ItemManager* ItemManager::instance_ = nullptr;
std::mutex ItemManager::m_pLock;

ItemManager& ItemManager::INSTANCE(Engine& engine) {
  {
    const std::lock_guard<std::mutex> guard(m_pLock);
    if (instance_) return *instance_;
    for (const Scene* scene : engine.scenes()) {
      if (auto* found = scene->FindObjectOfType<ItemManager>()) {
        instance_ = found;
        return *found;
      }
    }
  }
  // Awake makes the new sheet the instance.
  auto* created =
      engine.persistentScene().CreateObject("ItemManager")->AddComponent<ItemManager>();
  const std::lock_guard<std::mutex> guard(m_pLock);
  if (!instance_) instance_ = created;
  return *instance_;
}

ItemManager* ItemManager::Current() {
  const std::lock_guard<std::mutex> guard(m_pLock);
  return instance_;
}

void ItemManager::Awake() {
  const std::lock_guard<std::mutex> guard(m_pLock);
  if (!instance_) instance_ = this;
}

void ItemManager::OnDestroy() {
  const std::lock_guard<std::mutex> guard(m_pLock);
  if (instance_ == this) instance_ = nullptr;
}

void ItemManager::AddItem(const ItemInfo& _cInfo) { m_dicData.try_emplace(_cInfo.ID(), _cInfo); }

const ItemInfo* ItemManager::GetItem(int _nID) const {
  const auto found = m_dicData.find(_nID);
  return found == m_dicData.end() ? nullptr : &found->second;
}

}  // namespace anvil
