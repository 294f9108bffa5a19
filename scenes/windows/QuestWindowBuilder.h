#pragma once

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the quest window and seats the quest manager on the game manager: a scrolling list
// of one row per quest (the quest's entry, its title and what to do, the "achieved" label and
// the claim button), the reward panel with its three slots, and on the HUD the button that
// opens the window with its blinking mark.
class QuestWindowBuilder {
 public:
  void Build(UiFactory& ui, GameObject* windows, GameObject* hud, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kWindow = "Window_Quest";
  static constexpr const char* kOpenButton = "Button_Quest";
  static constexpr const char* kCloseButton = "Button_CloseQuest";
  static constexpr const char* kList = "QuestList";
  static constexpr const char* kRow = "QuestRow_";              // + quest number
  static constexpr const char* kClaimButton = "Button_Claim_";  // + quest number
  static constexpr const char* kAchievedLabel = "Achieved";     // inside each row
  static constexpr const char* kMark = "QuestMark";
  static constexpr const char* kRewardPanel = "QuestRewardPanel";
  static constexpr const char* kRewardSlot = "RewardSlot_";  // + 0, 1, 2
  static constexpr const char* kRewardOk = "Button_RewardOk";
};

}  // namespace anvil
