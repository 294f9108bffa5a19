#include "items/ItemManager.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

ItemManager& ItemManager::INSTANCE(Engine& engine) {
  if (ItemManager* known = Instance()) return *known;
  for (const Scene* scene : engine.scenes()) {
    if (auto* found = scene->FindObjectOfType<ItemManager>()) {
      Claim(*found);
      return *found;
    }
  }
  // Awake makes the new sheet the instance when the persistent scene is live; otherwise it
  // claims the place here.
  auto* created = engine.persistentScene().CreateObject("ItemManager")->AddComponent<ItemManager>();
  Claim(*created);
  return *Instance();
}

ItemManager* ItemManager::Current() { return Instance(); }

// A second sheet stays where it is but never becomes the instance while the first lives.
void ItemManager::Awake() { Claim(*this); }

void ItemManager::OnDestroy() { Release(*this); }

void ItemManager::AddItem(const ItemInfo& _cInfo) { m_dicData.try_emplace(_cInfo.ID(), _cInfo); }

const ItemInfo* ItemManager::GetItem(int _nID) const {
  const auto found = m_dicData.find(_nID);
  return found == m_dicData.end() ? nullptr : &found->second;
}

}  // namespace anvil
