#pragma once

#include <cstddef>
#include <map>

#include "items/ItemInfo.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

class Engine;

// The material price sheet once read: a dictionary of rows by identifier, the first row of an
// identifier winning. One instance lives on an object of the persistent scene for the whole
// run. Filled by ItemParse; the game's prices in play come from the catalogue, so nothing else
// needs to read it yet.
class ItemManager : public Component, private SingleInstance<ItemManager> {
 public:
  // The sheet of the run: the one known, else one found in the engine's scenes, else a new
  // one on an object named "ItemManager" in the persistent scene.
  static ItemManager& INSTANCE(Engine& engine);
  // The sheet known so far, or none.
  static ItemManager* Current();

  // Rows.
  void AddItem(const ItemInfo& _cInfo);
  const ItemInfo* GetItem(int _nID) const;
  const std::map<int, ItemInfo>& GetAllItems() const { return m_dicData; }
  std::size_t GetItemsCount() const { return m_dicData.size(); }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::map<int, ItemInfo> m_dicData;
};

}  // namespace anvil
