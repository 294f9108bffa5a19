#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/ScrollView.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "scenes/windows/QuestWindowBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

using Window = QuestWindowBuilder;

// The quests in the real game scene: a feature reports one through the game manager, the
// quest mark blinks on the HUD, the window lists it first, the claim gives its reward when
// the inventory has room, and a restart finds it claimed.
class QuestTest : public InventoryFixture {
 protected:
  void Start(const PlayerData& stored = PlayerData{}) {
    StoreRecord(stored);
    StartGame(1.5f);
    TextString::Shared(localization).SetString();
  }
  void Press(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }
  void OpenQuests() {
    Click(Window::kOpenButton);
    Run(0.5f);
    ASSERT_TRUE(WindowOpen());
  }

  QuestManager& quests() const { return *game().questManager; }
  bool WindowOpen() const {
    const GameObject* window = scene().Find(Window::kWindow);
    return window && window->GetComponent<UIWindow>()->IsVisible();
  }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  bool MarkShown() const { return Shown(Window::kMark); }
  GameObject& Row(int quest) const { return Object(Window::kRow + std::to_string(quest)); }
  // The listed rows from the top of the window down, by where they are on screen.
  int TopRow() const {
    int top = -1;
    float highest = 0.0f;
    for (int n = 0; n < QuestManager::kQuests; ++n) {
      const GameObject* row = scene().Find(Window::kRow + std::to_string(n));
      if (!row || !row->activeInHierarchy()) continue;
      const float y = row->WorldRect().y;
      if (top < 0 || y < highest) {
        top = n;
        highest = y;
      }
    }
    return top;
  }
  bool AchievedLabelShown(int quest) const {
    const GameObject* label = Row(quest).FindChild(Window::kAchievedLabel);
    return label && label->activeInHierarchy();
  }
  std::vector<int> RewardsShown() const {
    std::vector<int> ids;
    for (int place = 0; place < 3; ++place) {
      const GameObject* object = scene().Find(Window::kRewardSlot + std::to_string(place));
      if (!object || !object->activeInHierarchy()) continue;
      const ItemSlotManager* slot = object->GetComponent<ItemSlotManager>();
      if (slot->IsAssigned()) ids.push_back(slot->GetInfo()->ID);
    }
    return ids;
  }
  int Held(int id) const { return game().CheckStockAmount(Item(id)); }

  // A record whose first grid has all but `free` slots taken by swords.
  static PlayerData WithFreeSlots(int free) {
    PlayerData data;
    for (int slot = 0; slot < kSlotsPerGrid - free; ++slot) {
      data.item.emplace_back(kSword, 1, 0, 0, 100 + slot);
    }
    return data;
  }
};

TEST_F(QuestTest, AReportedQuestBlinksIsClaimedAndStaysClaimedAfterARestart) {
  Start();
  EXPECT_FALSE(MarkShown());
  game().AchieveQuest(3);  // as the workstation reports a Legendary piece
  EXPECT_EQ(audio.PlayCount("PUZZLE_Success_Brass_Fanfare_Wet_stereo"), 1);
  EXPECT_TRUE(preferences.GetBoolArray("QuestAchievement", false, 28)[3]) << "stored at once";
  // The mark blinks: on, off, on, off, and on it stays.
  std::vector<bool> blink;
  for (int step = 0; step < 6; ++step) {
    blink.push_back(MarkShown());
    Run(0.5f);
  }
  EXPECT_EQ(blink, (std::vector<bool>{true, false, true, false, true, true}));

  OpenQuests();
  EXPECT_EQ(TopRow(), 3);
  EXPECT_TRUE(AchievedLabelShown(3));
  EXPECT_FALSE(AchievedLabelShown(0));
  EXPECT_FALSE(Object(Window::kClaimButton + std::string("0")).GetComponent<Button>()->interactable)
      << "an open quest cannot be claimed";
  Click(Window::kClaimButton + std::string("0"));
  EXPECT_FALSE(record().quest[0]);

  Click(Window::kClaimButton + std::string("3"));
  EXPECT_TRUE(record().quest[3]);
  EXPECT_TRUE(Shown(Window::kRewardPanel));
  EXPECT_EQ(RewardsShown(), (std::vector<int>{25, 43, 52}));
  EXPECT_EQ(Held(25), 1);
  EXPECT_EQ(Held(43), 3);
  EXPECT_EQ(Held(52), 1);
  EXPECT_FALSE(Shown(Window::kRow + std::string("3"))) << "a claimed quest leaves the list";
  EXPECT_FALSE(MarkShown()) << "nothing else waits to be claimed";
  EXPECT_EQ(audio.PlayCount("Tribal Win 2"), 1);

  // The back key closes the reward panel first, then the window.
  Press(KeyCode::Escape);
  EXPECT_FALSE(Shown(Window::kRewardPanel));
  EXPECT_TRUE(WindowOpen());
  Press(KeyCode::Escape);
  Run(0.5f);
  EXPECT_FALSE(WindowOpen());

  // Reported again, it changes nothing; quitting saves.
  game().AchieveQuest(3);
  EXPECT_FALSE(MarkShown());
  game().ApplicationQuit();
  StopGame();
  Start(StoredRecord());
  EXPECT_TRUE(record().quest[3]);
  EXPECT_EQ(Held(43), 3);
  EXPECT_FALSE(Shown(Window::kRow + std::string("3")));
  EXPECT_FALSE(MarkShown());
}

TEST_F(QuestTest, AClaimWithoutRoomIsRefusedAndWaits) {
  Start(WithFreeSlots(2));
  game().AchieveQuest(3);
  OpenQuests();
  Click(Window::kClaimButton + std::string("3"));
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), localization.Translate("Noti_6"));
  EXPECT_FALSE(record().quest[3]);
  EXPECT_EQ(Held(25), 0);
  EXPECT_FALSE(Shown(Window::kRewardPanel));
  EXPECT_TRUE(Shown(Window::kRow + std::string("3")));
  Run(2.0f);  // the blink is over
  EXPECT_TRUE(MarkShown());

  // Quest 12 pays two items, which fit: its panel shows two slots only.
  game().AchieveQuest(12);
  Run(2.5f);
  Click(Window::kClaimButton + std::string("12"));
  EXPECT_TRUE(record().quest[12]);
  EXPECT_EQ(RewardsShown(), (std::vector<int>{357, 2}));
  EXPECT_TRUE(MarkShown()) << "quest 3 still waits";
}

TEST_F(QuestTest, AClaimWithRoomForEveryItemPays) {
  Start(WithFreeSlots(3));
  game().AchieveQuest(3);
  OpenQuests();
  Click(Window::kClaimButton + std::string("3"));
  EXPECT_TRUE(record().quest[3]);
  EXPECT_EQ(RewardsShown(), (std::vector<int>{25, 43, 52}));
  EXPECT_EQ(Held(52), 1);
}

TEST_F(QuestTest, AfterARestartAchievedQuestsComeFirstWithTheirLabels) {
  PlayerData stored;
  stored.reputation = 3500;  // the restore achieves quest 7
  stored.quest.assign(28, false);
  stored.quest[1] = true;
  preferences.SetBoolArray("QuestAchievement", {false, true, true});
  Start(stored);
  OpenQuests();
  // Quest 7, achieved by the restore's reputation step, moves above the stored quest 2.
  const std::vector<int> listed = quests().ListedOrder();
  ASSERT_GE(listed.size(), 3u);
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + 3), (std::vector<int>{7, 2, 0}));
  EXPECT_EQ(listed.size(), 27u) << "claimed quest 1 is gone";
  EXPECT_EQ(TopRow(), 7);
  EXPECT_TRUE(AchievedLabelShown(2));
  EXPECT_TRUE(AchievedLabelShown(7));
  EXPECT_FALSE(Shown(Window::kRow + std::string("1")));
  Run(2.0f);  // the blink is over
  EXPECT_TRUE(MarkShown());
}

TEST_F(QuestTest, TheLongListScrollsWithTheWheelAndTheArrowKeys) {
  Start();
  OpenQuests();
  ScrollView& list = *Object(Window::kList).GetComponent<ScrollView>();
  ASSERT_GT(list.MaxOffset().y, 0.0f) << "28 rows do not fit";
  input().Scroll(Object(Window::kList).WorldRect().Center(), {0.0f, -2.0f});
  Run(0.05f);
  const float wheeled = list.contentOffset().y;
  EXPECT_GT(wheeled, 0.0f);
  Press(KeyCode::Down);
  EXPECT_GT(list.contentOffset().y, wheeled);
  Press(KeyCode::Up);
  Press(KeyCode::Up);
  Press(KeyCode::Up);
  EXPECT_EQ(list.contentOffset().y, 0.0f) << "never above the first row";
  for (int i = 0; i < 40; ++i) Press(KeyCode::Down);
  EXPECT_EQ(list.contentOffset().y, list.MaxOffset().y) << "never below the last row";
  EXPECT_TRUE(Row(27).WorldRect().Overlaps(Object(Window::kList).WorldRect()));
}

// The quest entries and the reward slots only show goods: dragging them moves nothing and
// throws nothing away.
TEST_F(QuestTest, RowsAndRewardsTakeNoDragAndThrowNothingAway) {
  Start();
  game().AchieveQuest(3);
  game().AchieveQuest(12);
  OpenQuests();
  Click(Window::kClaimButton + std::string("12"));
  ASSERT_EQ(Held(357), 3);
  GameObject& reward = Object(Window::kRewardSlot + std::string("0"));
  GameObject& entry = *Row(3).FindChild("Entry");
  for (GameObject* onto : {&entry, &Object("Hint")}) {
    input().DragTo(reward, *onto);
    Run(0.05f);
  }
  input().DragTo(entry, reward);
  Run(0.05f);
  EXPECT_EQ(Held(357), 3);
  EXPECT_FALSE(ConfirmationShown()) << "no throw-away question";
  EXPECT_EQ(reward.GetComponent<ItemSlotManager>()->GetInfo()->ID, 357);
  EXPECT_EQ(entry.GetComponent<ItemSlotManager>()->slotNum, 3);
  EXPECT_EQ(entry.GetComponent<ItemSlotManager>()->GetInfo()->ID, 2003);
}

// Every reward is an item of the shipped catalogue.
TEST_F(QuestTest, EveryRewardIsACatalogueItem) {
  Start();
  for (int quest = 0; quest < QuestManager::kQuests; ++quest) {
    for (const QuestManager::RewardItem& item : QuestManager::RewardOf(quest).items) {
      if (item.id == QuestManager::kNoItem) continue;
      EXPECT_NE(Item(item.id), nullptr) << "quest " << quest << " item " << item.id;
      EXPECT_GT(item.amount, 0) << "quest " << quest;
    }
  }
}

}  // namespace
}  // namespace anvil
