#pragma once

#include "scenes/values/SkillValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Localization;
class UiFactory;

// Builds the skill window and seats the skill manager on the game manager: ten rows in two
// columns (icon, title, level of most, the "+" button and the mastery frame), the unspent
// points with their reminder mark, the reset button and its question of runes; and on the
// HUD, the button that opens the window with its blinking mark.
class SkillWindowBuilder {
 public:
  SkillWindowBuilder(const SkillValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  void Build(UiFactory& ui, GameObject* windows, GameObject* hud, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kWindow = "Window_Skill";
  static constexpr const char* kOpenButton = "Button_Skill";
  static constexpr const char* kCloseButton = "Button_CloseSkill";
  static constexpr const char* kRow = "SkillRow_";               // + skill number
  static constexpr const char* kPlusButton = "Button_SkillUp_";  // + skill number
  static constexpr const char* kPoints = "SkillPointText";
  static constexpr const char* kMark = "SkillMark";
  static constexpr const char* kInnerMark = "SkillInnerMark";
  static constexpr const char* kResetButton = "Button_SkillReset";
  static constexpr const char* kResetPanel = "SkillResetPanel";
  static constexpr const char* kResetYes = "Button_SkillResetYes";
  static constexpr const char* kResetNo = "Button_SkillResetNo";

 private:
  const SkillValues& values_;
  Localization* localization_;
};

}  // namespace anvil
