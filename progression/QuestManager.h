#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class ItemSlotManager;
class PreferenceStore;
class Quest;
class ScrollView;
struct MA_Item;
struct MA_ItemList;
struct PlayerData;

// The smith's twenty-eight quests: which are achieved (kept in the preferences under
// "QuestAchievement" the moment a feature reports one) and which are claimed (kept in the
// player record), the quest window whose rows list the achieved quests first with their
// "achieved" label and claim button, the reward panel, the blinking mark on the HUD's quest
// button and the reward each quest pays. Seated on the game manager, through which every
// feature reports a quest (GameManager::AchieveQuest) and which restores it after a load.
class QuestManager : public Component {
 public:
  static constexpr int kQuests = 28;
  static constexpr int kNoItem = 999;  // in a reward's second or third place: none
  static constexpr std::string_view kPreferenceKey = "QuestAchievement";

  // One quest's reward: up to three catalogue items with their amounts (kNoItem for none),
  // and the free inventory slots a claim needs.
  struct RewardItem {
    int id = kNoItem;
    int amount = 1;
  };
  struct Reward {
    std::array<RewardItem, 3> items;
    int slotsNeeded = 0;
  };
  // The reward of quest n; nothing to give and no slot needed for a number outside 0..27.
  static Reward RewardOf(int questNum);

  // Set in the scene.
  GameManager* gameManager = nullptr;  // the live game manager when unset
  GameObject* contentsParent = nullptr;
  std::vector<Quest*> quests;  // row i shows quest i; collected from contentsParent when empty
  ScrollView* scrollView = nullptr;
  float rowHeight = 96.0f;  // the rows' pitch in the list
  GameObject* rewardPanel = nullptr;
  std::array<ItemSlotManager*, 3> rewardSlots{};
  GameObject* exclamationMark = nullptr;  // on the HUD's quest button

  // State: the achieved set (one flag per entry of the quest list), the list itself and the
  // last rewards given.
  std::vector<bool> questList;
  MA_ItemList* _QuestList = nullptr;
  MA_Item* rewardItem_1 = nullptr;
  MA_Item* rewardItem_2 = nullptr;
  MA_Item* rewardItem_3 = nullptr;

  // Whether quest n is achieved, and whether it is claimed (false outside the list).
  bool Achieved(int questNum) const;
  bool Claimed(int questNum) const;

  // Reporting and claiming: a feature reports a quest achieved (a second report does
  // nothing); a row's claim button gives its reward when the inventory has room for it.
  void AchieveQuest(int questNum);
  void CompleteQuest(Quest& quest);
  void GiveReward(int rewardItemNum_1, int rewardItemAmount_1 = 1, int rewardItemNum_2 = kNoItem,
                  int rewardItemAmount_2 = 1, int rewardItemNum_3 = kNoItem,
                  int rewardItemAmount_3 = 1);

  // The rows: filled from the quest list, then set by the two flag sets after a load (a
  // quest claimed in the record counts as achieved even when the preferences lost it).
  void AssignQuest();
  void SyncQuestState();

  // The quest numbers in the order the window lists them, hidden rows left out.
  std::vector<int> ListedOrder() const;

 protected:
  void Awake() override;

 private:
  void SetUp();
  GameManager* Manager() const;
  PlayerData* Record() const;
  PreferenceStore* Preferences() const;
  void ReadAchievements();
  void StoreAchievements() const;
  Quest* RowOf(int questNum) const;
  void MoveToTop(Quest& row);
  void ShowAchieved(Quest& row);
  void LayOut();
  bool AnyClaimable() const;
  void ShowReward(std::size_t place, int id, int amount);
  void StartBlink();
  Routine Blink();

  bool setUp_ = false;
  RoutineHandle blink_;
  std::vector<Quest*> order_;  // the rows, top of the list first
};

}  // namespace anvil
