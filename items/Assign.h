#pragma once

#include <vector>

#include "core/GameConstants.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class ItemSlotManager;
struct MA_Item;

// One grid of item slots laid out in a container: the three inventory grids and the vendor's
// stock list. It places goods into its own slots (materials stack in one slot, other goods
// take a slot per piece), counts stock and free slots, takes goods out, and on request records
// an addition in the player record and the held list. Which grid receives goods is the game
// manager's choice; used by the game manager, the item slot (moves between grids), the item
// database's restore and the vendor.
class Assign : public Component {
 public:
  // Set in the scene.
  GameManager* gameManager = nullptr;
  GameObject* m_Container = nullptr;
  int gridNum = 100;
  // The slots in container order, collected at creation.
  std::vector<ItemSlotManager*> slots;

  // Collects every active slot under the container and numbers it; the scene builder calls
  // it right after building the grid (a hidden grid is never woken, yet it must hold goods).
  void CollectSlots();

  // Counting.
  bool IsFull() const;
  int CheckEmptySlotNum() const;
  bool CheckItemStock(const MA_Item* item, int amount) const;
  int CheckItemStockAmount(const MA_Item* item) const;
  bool CheckDuplicateItem(const MA_Item* item) const;

  // Placing and taking out. A `slotNum` of kAnySlot means any free slot; any other value is a slot
  // position (gridNum + index).
  void AssignItem(MA_Item* item, int amount, int grade = 0, bool userData = true, int enchant = 0,
                  int gridBase = 0, int slotNum = kAnySlot);
  void UnassignItem(const MA_Item* item, int amount = 1, bool allDelete = false);
  void SetAmount(const MA_Item* item, int amount = 1);
  void AssignVendorItem(MA_Item* item, int amount, int slotNum);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void RecordAddition(MA_Item* item, int amount, int grade, int enchant, int slotNum) const;
  ItemSlotManager* StackOf(const MA_Item* item) const;
  ItemSlotManager* TargetSlot(int gridBase, int slotNum) const;
  static void Fill(ItemSlotManager& slot, MA_Item* item, int& amount, int grade, int enchant);

  bool collected_ = false;
};

}  // namespace anvil
