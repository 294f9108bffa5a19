#pragma once

#include <string>

#include "scenes/values/AdventureValues.h"

namespace anvil {

class AdventureManager;
class GameManager;
class GameObject;
class UiFactory;

// Builds what the expedition button opens, on the window canvas: the world map with a button
// for each of the seven areas; the selection window of an area with its five difficulty tabs,
// the monster of the chosen difficulty (its level, strength, difficulty marks and drops), the
// hire list of every mercenary of the catalogue with its price and hire button, the party of
// three with its attack, defence and verdict, and the start button; and the mercenary panel
// (MercenaryPanelBuilder). Wires everything to the expedition manager, which the expedition
// builder has seated on the game manager before. Runs before the inventory window's builder,
// so that the inventory shows in front of the selection window while the mercenary panel is
// open beside it.
class WorldMapBuilder {
 public:
  explicit WorldMapBuilder(const AdventureValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* windows, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kMap = "WorldMap";
  static constexpr const char* kMapClose = "Button_CloseWorldMap";
  static constexpr const char* kAreaButton = "Button_Area_";  // + 1-7
  static constexpr const char* kSelection = "SelectDifficultyWindow";
  static constexpr const char* kSelectionClose = "Button_CloseSelectDifficulty";
  static constexpr const char* kDifficultyTab = "Tab_Difficulty_";   // + 0-4
  static constexpr const char* kDifficultyMark = "DifficultyMark_";  // + 0-4
  static constexpr const char* kMonsterSlot = "MonsterSlot";
  static constexpr const char* kMonsterName = "MonsterName";
  static constexpr const char* kMonsterLevel = "MonsterLevel";
  static constexpr const char* kMonsterStrength = "MonsterStrength";
  static constexpr const char* kDropsButton = "Button_Drops";
  static constexpr const char* kDropSlot = "DropSlot_";  // + 0-4
  static constexpr const char* kHireList = "HireList";
  static constexpr const char* kHireRow = "HireRow_";         // + the row's index
  static constexpr const char* kHireButton = "Button_Hire_";  // + the row's index
  static constexpr const char* kPartySlot = "PartySlot_";     // + 0-2
  static constexpr const char* kPartyLevel = "PartyLevel_";   // + 0-2
  static constexpr const char* kTotalAttack = "PartyAttack";
  static constexpr const char* kTotalDefence = "PartyDefence";
  static constexpr const char* kVerdict = "Verdict";
  static constexpr const char* kStartButton = "Button_StartAdventure";

  // The translation key of an area's name (1-7).
  static std::string AreaKey(int area);

 private:
  const AdventureValues& values_;
};

}  // namespace anvil
