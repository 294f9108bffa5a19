#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace anvil {

class DataController;
class GameManager;
class GameObject;
class Toggle;

// The vendor: sells materials, buys goods from the sell slot, and sells the two extra
// inventory grids and the store products. For now it carries the extra grids' state, which the
// item operations read: a grid is available when its tab is usable and its number mark is
// shown. Used by the game manager's restore (Open_Inventorys) and its item operations.
class VendorManager : public Component {
 public:
  static constexpr int kExtraGrids = 2;  // index 0 is inventory grid 2, index 1 grid 3

  // Set in the scene: per extra grid, its inventory tab, its lock mark and its number mark
  // (shown means the grid is available).
  std::array<Toggle*, kExtraGrids> inventory_Button{};
  std::array<GameObject*, kExtraGrids> inventory_Lock{};
  std::array<GameObject*, kExtraGrids> inventory_Num{};
  DataController* dataController = nullptr;  // the save controller's instance when unset
  GameManager* gameManager = nullptr;

  // Extra grids: open those the record says are bought (at restore), and unlock one.
  void Open_Inventorys();
  void UnlockGrid(int index);
  // Whether an extra grid's number mark is shown.
  bool IsGridMarked(int index) const;

 protected:
  void Start() override;

 private:
  DataController* Saves();
};

}  // namespace anvil
