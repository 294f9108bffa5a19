#pragma once

#include "scenes/values/LevelValues.h"

namespace anvil {

class GameManager;
class GameObject;
class LevelManager;
class UiFactory;

// Builds the smith's part of the HUD and seats the level manager on the game manager: the
// level badge in its frame with the level number, the experience bar with its percentage,
// the reputation bar whose fill turns from red to green, the level-info popup the badge opens,
// the rune counter, and the level-up notice with its panel of newly available recipes and of
// the mercenaries announced. Runs after the HUD builder, on its canvas.
class LevelHudBuilder {
 public:
  explicit LevelHudBuilder(const LevelValues& values) : values_(values) {}

  LevelManager& Build(UiFactory& ui, GameObject* hud, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kLevelText = "LevelText";
  static constexpr const char* kLevelFrame = "LevelFrame";  // the badge: opens the popup
  static constexpr const char* kLevelInfo = "LevelInfo";
  static constexpr const char* kInfoExp = "LevelInfoExp";
  static constexpr const char* kInfoReputation = "LevelInfoReputation";
  static constexpr const char* kExpBar = "ExpBar";
  static constexpr const char* kExpText = "ExpText";
  static constexpr const char* kReputationBar = "ReputationBar";
  static constexpr const char* kReputationText = "ReputationText";
  static constexpr const char* kRuneText = "RuneText";
  static constexpr const char* kNotice = "LevelUpNotice";
  static constexpr const char* kNoticeLevel = "LevelUpNoticeLevel";
  static constexpr const char* kAvailable = "AvailablePanel";
  static constexpr const char* kAvailableItems = "AvailableItems";
  static constexpr const char* kAvailableSlot = "AvailableSlot_";
  static constexpr int kAvailableSlots = 16;  // two rows: enough for the busiest level
  static constexpr const char* kAvailableMercenaries = "AvailableMercenaries";
  static constexpr const char* kAvailableMercenarySlot = "AvailableMercenarySlot_";
  static constexpr int kAvailableMercenarySlots = 4;  // the shipped catalogue has one a level

 private:
  void BuildBadge(UiFactory& ui, GameObject* hud, LevelManager& levels) const;
  void BuildBars(UiFactory& ui, GameObject* hud, LevelManager& levels, GameManager& game) const;
  void BuildNotice(UiFactory& ui, GameObject* hud, LevelManager& levels) const;

  const LevelValues& values_;
};

}  // namespace anvil
