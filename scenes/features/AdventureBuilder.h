#pragma once

#include "scenes/values/AdventureValues.h"

namespace anvil {

class AdventureManager;
class GameManager;
class GameObject;
class UiFactory;

// Builds the start of the expeditions: the AdventureManager on an object of its own with its
// values, seated on the game manager, and the HUD's expedition button left of the quests' button,
// greyed and not clickable until the level that opens expeditions, with the hint it shows while
// pointed at (the level that opens them, or their name). Runs after the HUD builder, on its
// canvas.
class AdventureBuilder {
 public:
  explicit AdventureBuilder(const AdventureValues& values) : values_(values) {}

  AdventureManager& Build(UiFactory& ui, GameObject* hud, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kAdventureButton = "Button_Expedition";
  static constexpr const char* kAdventureHint = "ExpeditionHint";

 private:
  const AdventureValues& values_;
};

}  // namespace anvil
