#pragma once

#include "scenes/values/AdventureValues.h"

namespace anvil {

class GameManager;
class GameObject;
class UiFactory;

// Builds the running expedition's windows on the window canvas: the progress window with its
// two faces (the travel, with the monster, the travel bar, the countdown and the cancel, rune
// and complete buttons; and the result, with the chest, the goods, the money and the rune won)
// and the rune dialog; hands the expedition manager the run's values and wires every button to
// its handler. Runs after the expedition builder, whose manager it completes.
class AdventureRunBuilder {
 public:
  explicit AdventureRunBuilder(const AdventureValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* windows, GameManager& game) const;

  // Names of the objects tests and scripts look at.
  static constexpr const char* kProgressWindow = "ExpeditionProgressWindow";
  static constexpr const char* kCloseButton = "Button_CloseExpedition";
  static constexpr const char* kProgressFace = "ExpeditionTravel";
  static constexpr const char* kClearFace = "ExpeditionClear";
  static constexpr const char* kMonsterSlot = "ExpeditionMonster";
  static constexpr const char* kMonsterName = "ExpeditionMonsterName";
  static constexpr const char* kState = "ExpeditionState";
  static constexpr const char* kTravelBar = "ExpeditionTravelBar";
  static constexpr const char* kHandle = "ExpeditionBarHandle";
  static constexpr const char* kSkull = "ExpeditionSkull";
  static constexpr const char* kXSign = "ExpeditionXSign";
  static constexpr const char* kTimer = "ExpeditionTimer";
  static constexpr const char* kTimerMinute = "ExpeditionTimerMinute";
  static constexpr const char* kTimerSecond = "ExpeditionTimerSecond";
  static constexpr const char* kArrivedText = "ExpeditionArrived";
  static constexpr const char* kCancelButton = "Button_CancelExpedition";
  static constexpr const char* kRuneButton = "Button_ExpeditionRunes";
  static constexpr const char* kCompleteButton = "Button_CompleteExpedition";
  static constexpr const char* kClearTitle = "ExpeditionClearTitle";
  static constexpr const char* kChest = "Button_ExpeditionChest";
  static constexpr const char* kRewardItems = "ExpeditionRewardItems";
  static constexpr const char* kRewardSlot = "ExpeditionReward_";
  static constexpr const char* kRewardMoney = "ExpeditionRewardMoney";
  static constexpr const char* kConfirmButton = "Button_ConfirmExpedition";
  static constexpr const char* kRuneWon = "ExpeditionRuneWon";
  static constexpr const char* kRuneDialog = "ExpeditionRuneDialog";
  static constexpr const char* kRuneValue = "ExpeditionRuneValue";
  static constexpr const char* kRuneUse = "Button_UseRunes";
  static constexpr const char* kRuneCancel = "Button_KeepRunes";

 private:
  const AdventureValues& values_;
};

}  // namespace anvil
