/*
 * Checks the quest rules, from the fixed reward table to the achievements kept in the preferences.
 * The state tests share one fixture: its constructor makes the save controller and a 28-entry item
 * list, and Load builds a scene with a game manager, a quest manager and one row per quest. Tests
 * report quests through GameManager::AchieveQuest and read back the listed order, the rows and the
 * stored text. Preferences and the save record belong to the fixture and outlive a second Load, so
 * whatever the manager should read at its start is set before Load.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/Quest.h"
#include "progression/QuestManager.h"
#include "support/LogCapture.h"

namespace anvil {
namespace {

// The reward table: what a claim gives and how many free slots it needs.
TEST(QuestRulesTest, RewardsAndTheSlotsTheyNeed) {
  using Item = QuestManager::RewardItem;
  constexpr int kNone = QuestManager::kNoItem;
  // The slots follow the number of real items, not their amounts: quest 6 gives 357 of item 42 and
  // still needs 3 slots, while quest 0 has one empty place and needs 2. Quests -1 and 28 lie just
  // outside 0..27.
  const struct {
    int quest;
    std::array<std::pair<int, int>, 3> items;
    int slots;
  } cases[] = {
      {0, {{{12, 1}, {41, 1}, {kNone, 1}}}, 2},
      {3, {{{25, 1}, {43, 3}, {52, 1}}}, 3},
      {6, {{{41, 1}, {42, 357}, {100, 1}}}, 3},
      {12, {{{357, 3}, {2, 5}, {kNone, 1}}}, 2},
      {27, {{{16, 1}, {25, 1}, {34, 5}}}, 3},
      {-1, {{{kNone, 1}, {kNone, 1}, {kNone, 1}}}, 0},  // no such quest: nothing, no room
      {28, {{{kNone, 1}, {kNone, 1}, {kNone, 1}}}, 0},
  };
  for (const auto& c : cases) {
    const QuestManager::Reward reward = QuestManager::RewardOf(c.quest);
    for (std::size_t i = 0; i < 3; ++i) {
      const Item& item = reward.items[i];
      EXPECT_EQ(item.id, c.items[i].first) << "quest " << c.quest << " item " << i;
      // The 1 beside kNone in the table is only filler, so the amount is compared for real items
      // alone.
      if (item.id != kNone) {
        EXPECT_EQ(item.amount, c.items[i].second) << "quest " << c.quest;
      }
    }
    EXPECT_EQ(reward.slotsNeeded, c.slots) << "quest " << c.quest;
  }
}

// A quest manager with its twenty-eight rows, on a game manager with preferences and a record;
// `beforeLoad` runs while the scene is built, so the manager reads what it set at its start.
class QuestRulesFixture : public ::testing::Test {
 protected:
  QuestRulesFixture() {
    // Kept in the persistent scene, so `saves` stays usable when "Game" is loaded again.
    saves = engine.persistentScene().CreateObject("DataController")->AddComponent<DataController>();
    for (int n = 0; n < QuestManager::kQuests; ++n) {
      MA_Item entry;
      // Entries are pushed in quest order, so index n of the list belongs to quest n.
      entry.ID = 2000 + n;
      entry.sort = "Quest";
      entry.itemName = "quest " + std::to_string(n);
      list.itemList.push_back(entry);
    }
  }

  // May be called more than once in a test. Each call builds new managers and rows and overwrites
  // `game` and `quests`, so references from Row() must not be kept across it.
  void Load(std::function<void()> beforeLoad = {}) {
    // The callback is captured by value because the registered builder must not refer to a
    // parameter of a finished call.
    engine.RegisterScene("Game", [this, beforeLoad](Scene& scene) {
      game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
      game->dataController = saves;
      game->services.preferences = &preferences;
      quests = scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
      quests->gameManager = game;
      quests->_QuestList = &list;
      quests->exclamationMark = scene.CreateObject("Mark");
      quests->exclamationMark->SetActive(false);
      // Rows are created in quest order, which is also the order ListedOrder gives while nothing
      // is achieved.
      GameObject* rows = scene.CreateObject("Rows");
      quests->contentsParent = rows;
      for (int n = 0; n < QuestManager::kQuests; ++n) {
        GameObject* object = scene.CreateObject("Row" + std::to_string(n), rows);
        auto* row = object->AddComponent<Quest>();
        row->slot = scene.CreateObject("Slot", object)->AddComponent<ItemSlotManager>();
        row->button = scene.CreateObject("Claim", object)->AddComponent<Button>();
        // Shut by hand, so a button found open later was opened by the code under test.
        row->button->interactable = false;
        row->achieveText = scene.CreateObject("Achieved", object);
      }
      game->questManager = quests;
      if (beforeLoad) beforeLoad();
    });
    engine.LoadSceneNow("Game");
  }

  // The result rises by quest number, whatever order the quests were achieved in.
  std::vector<int> Achieved() const {
    std::vector<int> achieved;
    for (int n = 0; n < QuestManager::kQuests; ++n) {
      if (quests->Achieved(n)) achieved.push_back(n);
    }
    return achieved;
  }
  // Needs a Load first: the fixture never fills quests->quests itself.
  Quest& Row(int n) const { return *quests->quests[static_cast<std::size_t>(n)]; }
  // A claimed quest keeps its row, which is only switched off, so this reads the row's own active
  // flag.
  bool Listed(int n) const { return Row(n).gameObject().activeSelf(); }
  // Quests 0..27 in order, with the given ones moved to the front as listed.
  static std::vector<int> OrderWithFirst(const std::vector<int>& first,
                                         const std::vector<int>& left = {}) {
    // Quests in `left` are dropped altogether: OrderWithFirst({4, 9}, {1, 12}) gives 4, 9, 0, 2,
    // 3, 5 and so on up to 27, 26 entries in all.
    std::vector<int> order = first;
    for (int n = 0; n < QuestManager::kQuests; ++n) {
      if (std::find(first.begin(), first.end(), n) == first.end() &&
          std::find(left.begin(), left.end(), n) == left.end()) {
        order.push_back(n);
      }
    }
    return order;
  }

  Engine engine;
  MemoryPreferenceStore preferences;
  MA_ItemList list{"Quests", {}};
  DataController* saves = nullptr;
  GameManager* game = nullptr;
  QuestManager* quests = nullptr;
};

using QuestStateTest = QuestRulesFixture;

TEST_F(QuestStateTest, AchievingMovesTheQuestToTheTopOnce) {
  Load();
  EXPECT_EQ(quests->ListedOrder(), OrderWithFirst({}));
  EXPECT_FALSE(Row(2).button->interactable) << "the claim buttons start shut";

  game->AchieveQuest(2);
  game->AchieveQuest(7);  // listed below unclaimed quest 2 until now
  // The latest achievement goes to the very top, so 7 stands above 2.
  EXPECT_EQ(quests->ListedOrder(), OrderWithFirst({7, 2}));
  EXPECT_TRUE(Row(7).button->interactable);
  EXPECT_TRUE(Row(7).achieveText->activeSelf());
  EXPECT_FALSE(Row(3).achieveText->activeSelf());
  EXPECT_TRUE(quests->exclamationMark->activeSelf());

  // A second report changes nothing, not even the order.
  game->AchieveQuest(2);
  // Had the second report moved the quest again, 2 would now stand before 7.
  EXPECT_EQ(quests->ListedOrder(), OrderWithFirst({7, 2}));
}

TEST_F(QuestStateTest, AQuestTheGameDoesNotHaveIsRefusedAndSaid) {
  Load();
  const testing::LogCapture log;
  for (const int quest : {-1, 28, 1000}) game->AchieveQuest(quest);
  EXPECT_TRUE(Achieved().empty());
  // A refused report must not write anything: the key is still absent, not merely all false.
  EXPECT_FALSE(preferences.HasKey("QuestAchievement"));
  EXPECT_EQ(log.Count(spdlog::level::warn, "no such quest"), 3) << log.Dump();
}

TEST_F(QuestStateTest, AfterALoadAchievedQuestsComeFirstAndClaimedOnesAreGone) {
  // Ten flags for 28 quests: 1, 4 and 9 are achieved, and the quests past the end count as not
  // achieved.
  preferences.SetBoolArray("QuestAchievement",
                           {false, true, false, false, true, false, false, false, false, true});
  PlayerData& record = saves->playerData;
  // Claims live in the save record and achievements in the preferences, so the two can disagree,
  // as they do for quest 12.
  record.quest.assign(28, false);
  record.quest[1] = true;   // achieved and claimed
  record.quest[12] = true;  // claimed, though the preferences lost its achievement
  Load();
  quests->SyncQuestState();

  // Stored flags carry no time, so after a load the achieved quests stand in quest order, 4 before
  // 9, not latest first.
  EXPECT_EQ(quests->ListedOrder(), OrderWithFirst({4, 9}, {1, 12}));
  EXPECT_FALSE(Listed(1));
  EXPECT_FALSE(Listed(12));
  EXPECT_TRUE(Row(4).button->interactable);
  EXPECT_TRUE(quests->exclamationMark->activeSelf());
  // A claimed quest counts as achieved, so it can never be achieved and claimed again.
  EXPECT_EQ(Achieved(), (std::vector<int>{1, 4, 9, 12}));
  // Index 12 lies past the ten flags stored above, so this also needs the array to have been
  // lengthened and written back.
  EXPECT_TRUE(preferences.GetBoolArray("QuestAchievement")[12]);
  game->AchieveQuest(12);
  EXPECT_FALSE(Listed(12));
}

// What the preferences hold under "QuestAchievement" and what the game makes of it: every
// flag that can still be read is kept; the length is always the number of quests.
TEST_F(QuestStateTest, StoredAchievementsAreReadSoundly) {
  // "long" holds 31 flags: index 27 is the last quest and is kept, 28 to 30 are dropped without a
  // warning. In "damaged" the unreadable marks at 1 and 4 count as not achieved, and the others
  // keep their places, which gives 0, 3 and 5.
  const struct {
    const char* name;
    std::function<void(PreferenceStore&)> store;
    std::vector<int> achieved;
    bool warned;
  } cases[] = {
      {"missing", [](PreferenceStore&) {}, {}, false},
      {"empty", [](PreferenceStore& p) { p.SetString("QuestAchievement", ""); }, {}, false},
      {"short", [](PreferenceStore& p) { p.SetString("QuestAchievement", "1001"); }, {0, 3}, false},
      {"long",
       [](PreferenceStore& p) { p.SetString("QuestAchievement", std::string(27, '0') + "1111"); },
       {27},
       false},
      {"damaged",
       [](PreferenceStore& p) { p.SetString("QuestAchievement", "1x01?1"); },
       {0, 3, 5},
       true},
      {"not a text", [](PreferenceStore& p) { p.SetInt("QuestAchievement", 7); }, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The preferences outlive the scene, so without this the "missing" case and later ones could
    // see an earlier value.
    preferences.DeleteAll();
    c.store(preferences);
    // The capture must start before Load, because the warning is logged while the manager reads
    // its flags.
    const testing::LogCapture log;
    Load();
    EXPECT_EQ(quests->questList.size(), 28u);
    EXPECT_EQ(Achieved(), c.achieved);
    EXPECT_EQ(log.Contains(spdlog::level::warn, "QuestAchievement"), c.warned) << log.Dump();
  }
}

TEST_F(QuestStateTest, AchievementsAreStoredAtOnceAndReadBack) {
  preferences.SetString("QuestAchievement", "01");
  Load();
  game->AchieveQuest(20);
  const std::string stored = preferences.GetString("QuestAchievement");
  ASSERT_EQ(stored.size(), 28u);
  // The two stored flags are padded to 28: 2 + 18 zeros put the new flag at index 20, and 7 zeros
  // follow it.
  EXPECT_EQ(stored, "01" + std::string(18, '0') + "1" + std::string(7, '0'));

  Load();  // the next run
  // The second Load made a new manager, so both quests come from the stored text.
  EXPECT_EQ(Achieved(), (std::vector<int>{1, 20}));
}

}  // namespace
}  // namespace anvil
