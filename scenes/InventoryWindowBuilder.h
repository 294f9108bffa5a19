#pragma once

#include "scenes/SceneValues.h"

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the inventory window: its frame and title, the money texts, the three grid tabs
// (tagged "InventorySlots_1".."InventorySlots_3" so items dropped on a tab move to that grid),
// the three grids, the trash and the delete confirmation; and hands every piece to the game
// manager.
class InventoryWindowBuilder {
 public:
  explicit InventoryWindowBuilder(const SceneValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  static constexpr float kWidth = 620.0f;
  static constexpr float kHeight = 520.0f;

 private:
  void BuildMoney(UiFactory& ui, GameObject* window, GameManager& game) const;
  void BuildTabs(UiFactory& ui, GameObject* window, GameManager& game) const;
  void BuildGrids(UiFactory& ui, GameObject* window, GameManager& game) const;
  void BuildDeleteConfirmation(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  const SceneValues& values_;
};

}  // namespace anvil
