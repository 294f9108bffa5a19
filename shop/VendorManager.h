#pragma once

#include <array>

#include "platform/scene/Component.h"

namespace anvil {

class DataController;
class GameManager;
class GameObject;
class Toggle;

// The vendor: sells materials, buys goods from the sell slot, and sells the two extra
// inventory grids and the store products. For now it opens the extra grids: a bought grid's
// tab becomes usable, its lock goes and its number mark shows (the inventory reads the mark).
// Seated on the game manager, which calls it in the restore (Open_Inventorys); it reaches the
// record through the game manager's save controller.
class VendorManager : public Component {
 public:
  static constexpr int kExtraGrids = 2;  // index 0 is inventory grid 2, index 1 grid 3

  // Set in the scene: per extra grid, its inventory tab, its lock mark and its number mark
  // (shown means the grid is available).
  std::array<Toggle*, kExtraGrids> inventory_Button{};
  std::array<GameObject*, kExtraGrids> inventory_Lock{};
  std::array<GameObject*, kExtraGrids> inventory_Num{};
  GameManager* gameManager = nullptr;  // the hub; the live game manager when unset

  // Extra grids: open those the record says are bought (at restore), and unlock one.
  void Open_Inventorys();
  void UnlockGrid(int index);

 private:
  DataController* Saves() const;
};

}  // namespace anvil
