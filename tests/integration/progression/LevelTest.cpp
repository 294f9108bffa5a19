/*
 * Grants experience and reputation to the running game's LevelManager and checks the record, the
 * HUD, the sounds, the reported scores and the visitors against worked-out numbers. StartWith
 * stores a record, boots the game and then sets the visitors' level lists. A grant changes the
 * record at once, while the bar's slide, the phases of the notice and the visitor's arrival take
 * time, so tests call Run before reading those. The figures rest on a level costing 70 times its
 * number plus 30 experience.
 */
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/QuestManager.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/hud/LevelHudBuilder.h"
#include "tests/integration/GameTestFixture.h"
#include "visitors/EventDialogManager.h"

namespace anvil {
namespace {

using Hud = LevelHudBuilder;

// The smith's level, experience and reputation in the real game scene: grants as orders make
// them, the HUD's badge and bars, the level-up notice with the recipes it announces, the
// leaderboards, the reputation quests and the special visitor after a level-up, and what a
// restart keeps.
class LevelTest : public GameTestFixture {
 protected:
  void StartWith(int level, float exp, int reputation = 0, int runes = 0) {
    PlayerData stored;
    stored.level = level;
    stored.exp = exp;
    stored.reputation = reputation;
    stored.runes = runes;
    StoreRecord(stored);
    StartGame(1.5f);
    // The dwarf's list is looked at before the goblin's.
    EventDialogManager& manager = *game().eventDialogManager;
    // Set after the start because the lists belong to the manager of this one game; a test that
    // calls StartGame itself does not get them.
    manager.questLevel_Dwarf = {3};
    manager.questLevel_Woman = {};
    manager.questLevel_Sorcerer = {};
    // Level 3 is also in the dwarf's list, so reaching it shows whose list is looked at first.
    manager.questLevel_Goblin = {3, 8};
  }
  const EventDialogManager& visitors() const { return *game().eventDialogManager; }

  LevelManager& levels() const { return *game().levelManager; }
  std::string TextOf(const char* name) const { return Object(name).GetComponent<Text>()->text(); }
  Slider& Bar(const char* name) const { return *Object(name).GetComponent<Slider>(); }
  bool Shown(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  // Returns the latest score reported to the board, not the highest, and -1 if there has been no
  // report.
  int Score(const std::string& board) const {
    int last = -1;
    for (const auto& [name, score] : gameServices.ReportedScores()) {
      if (name == board) last = static_cast<int>(score);
    }
    return last;
  }
  // A slot counts only while it is visible and filled, so the list is empty before the recipes
  // appear and after the slots are cleared.
  std::vector<std::string> AnnouncedItems() const {
    std::vector<std::string> names;
    for (const ItemSlotManager* slot : levels().available_Items) {
      if (slot->gameObject().activeInHierarchy() && slot->IsAssigned()) {
        names.push_back(slot->GetInfo()->itemName);
      }
    }
    return names;
  }

  // The quests achieved so far, and those achieved since `before`.
  std::vector<int> AchievedQuests() const {
    // Walks the quests by number, so the result is in ascending order and can be compared directly
    // with a literal list.
    std::vector<int> quests;
    for (int quest = 0; quest < QuestManager::kQuests; ++quest) {
      if (game().QuestAchieved(quest)) quests.push_back(quest);
    }
    return quests;
  }
  // Gives additions only: a quest that was in `before` and is no longer achieved would not show up
  // here.
  std::vector<int> AchievedSince(const std::vector<int>& before) const {
    std::vector<int> since;
    for (const int quest : AchievedQuests()) {
      if (std::find(before.begin(), before.end(), quest) == before.end()) since.push_back(quest);
    }
    return since;
  }
};

TEST_F(LevelTest, TheHudShowsTheStoredValuesAfterARestore) {
  StartWith(12, 427.0f, 3500, 17);
  EXPECT_EQ(TextOf(Hud::kLevelText), "12");
  EXPECT_EQ(Bar(Hud::kExpBar).maxValue(), 870.0f) << "70 x 12 + 30";
  EXPECT_FLOAT_EQ(Bar(Hud::kExpBar).value(), 427.0f);
  // 427 / 870 = 0.4908, shown with one decimal.
  EXPECT_EQ(TextOf(Hud::kExpText), "49.1%");
  EXPECT_EQ(TextOf(Hud::kReputationText), "3500");
  EXPECT_FLOAT_EQ(Bar(Hud::kReputationBar).value(), 3500.0f);
  EXPECT_EQ(TextOf(Hud::kRuneText), "17");
  EXPECT_EQ(Object(Hud::kLevelFrame).GetComponent<Image>()->sprite, "art/ui/level_frame_01");
  // Halfway to the bound, the fill is halfway between its two colours.
  const Color fill = levels().reputationFillImage->color;
  // 3500 is half of the bound of 7000, so the green channel must be the mean of the two colours'
  // green.
  EXPECT_NEAR(fill.g, (levels().bedColor.g + levels().goodColor.g) * 0.5f, 1e-4f);
  EXPECT_FALSE(Shown(Hud::kNotice));
}

TEST_F(LevelTest, TheBadgeOpensTheLevelInfoPopup) {
  StartWith(12, 427.0f, 3500);
  levels().GetExp(100);
  Click(Hud::kLevelFrame);  // while the bar is still on its way
  ASSERT_TRUE(Shown(Hud::kLevelInfo));
  // Both texts must show where the grant ends, (427 + 100) / 870 = 0.6057, and not the value the
  // sliding bar has reached.
  EXPECT_EQ(TextOf(Hud::kInfoExp), "60.6%") << "527 of 870, as the bar's own text says";
  EXPECT_EQ(TextOf(Hud::kExpText), "60.6%");
  EXPECT_EQ(TextOf(Hud::kInfoReputation), "3500");
  GameObject& popup = Object(Hud::kLevelInfo);
  Run(1.0f);
  EXPECT_FLOAT_EQ(popup.transform.localScale.x, 1.0f) << "sprung open";

  Click(Hud::kLevelFrame);
  EXPECT_FALSE(Shown(Hud::kLevelInfo));
  // Closing hides the popup but keeps the object, so the reference taken before can still be read
  // and the next click opens the same popup.
  EXPECT_FLOAT_EQ(popup.transform.localScale.x, 0.0f);
  // Changed while the popup is closed, so the new number can appear only if opening writes the
  // text again.
  levels().GetReputation(-500);
  Click(Hud::kLevelFrame);
  EXPECT_EQ(TextOf(Hud::kInfoReputation), "3000") << "written again each time it opens";
}

TEST_F(LevelTest, AnOrderSizedGrantLevelsUpWithTheNoticeTheNewRecipesAndTheScore) {
  StartWith(7, 500.0f);  // 520 finish level 7; only weapons open at level 8
  levels().GetExp(levels().riseExpPoints[1]);
  EXPECT_EQ(record().level, 8);
  // The surplus is the grant less the 20 that were missing: a grant of 50, for example, would
  // leave 30.
  EXPECT_FLOAT_EQ(record().exp, 500.0f + levels().riseExpPoints[1] - 520.0f);
  EXPECT_EQ(Bar(Hud::kExpBar).maxValue(), 590.0f);
  EXPECT_TRUE(Shown(Hud::kNotice));
  EXPECT_EQ(TextOf(Hud::kNoticeLevel), "8");
  EXPECT_EQ(TextOf(Hud::kLevelText), "8");
  EXPECT_GT(levels().menuCanvas->sortOrder, 0) << "the notice is drawn in front of the windows";
  EXPECT_EQ(audio.PlayCount("Tribal Win 1"), 1);
  Run(0.1f);
  EXPECT_EQ(Score("Blacksmith_Level"), 8);

  // Together with the 0.1 s above this passes the end of the first phase, where the level notice
  // gives way to the recipes.
  Run(levels().noti_duration);
  EXPECT_FALSE(Shown(Hud::kNotice));
  ASSERT_TRUE(Shown(Hud::kAvailable)) << "weapon recipes are announced like armour";
  const std::vector<std::string> announced = AnnouncedItems();
  EXPECT_EQ(announced.size(), 5u) << "the shipped catalogue opens five weapons at level 8";
  // Goes over all slots, filled or not, since an empty one must not accept goods either.
  for (ItemSlotManager* slot : levels().available_Items) {
    EXPECT_FALSE(slot->dragAndDropEnabled);
    EXPECT_FALSE(slot->throwAwayEnabled);
  }

  Run(levels().noti_duration + 1.1f);
  EXPECT_FALSE(Shown(Hud::kAvailable));
  EXPECT_TRUE(AnnouncedItems().empty());
  EXPECT_EQ(levels().menuCanvas->sortOrder, 0);

  // The next level opens armour and weapons: none of level 8's weapons is left among them.
  levels().GetExp(590);
  // The 590 granted are the full cost of level 8, so level 9 is reached whatever surplus the first
  // grant left, and that surplus is carried on.
  Run(levels().noti_duration + 0.1f);
  const std::vector<std::string> next = AnnouncedItems();
  // An empty list would let the check for stale names below pass without testing anything.
  EXPECT_FALSE(next.empty());
  for (const std::string& name : announced) {
    EXPECT_EQ(std::count(next.begin(), next.end(), name), 0) << name << " is stale";
  }

  game().Save();
  Run(0.5f);
  StopGame();
  // StartGame is called directly because StartWith would overwrite the record that has just been
  // saved.
  StartGame(1.5f);
  EXPECT_EQ(record().level, 9);
  EXPECT_EQ(TextOf(Hud::kLevelText), "9");
}

TEST_F(LevelTest, TheNoticesSlotsNeitherTakeNorGiveGoods) {
  PlayerData stored;
  stored.level = 7;
  // One point short of the 520 that finish level 7, so the grant of 1 below is enough to bring up
  // the notice.
  stored.exp = 519.0f;
  stored.item = {ItemList(308, 12, 0, 0, 100)};
  StoreRecord(stored);
  StartGame(1.5f);
  Click(GameSceneBuilder::kInventoryButton);
  Run(0.4f);
  levels().GetExp(1);
  Run(levels().noti_duration + 0.1f);
  ASSERT_TRUE(Shown(Hud::kAvailable));

  // Each drag uses a different slot, 0, 1 and 2, all of them filled because level 8 announces five
  // recipes.
  input().DragTo(Object("Slot_1_0"), Object(std::string(Hud::kAvailableSlot) + "0"));
  Run(0.1f);
  input().DragTo(Object(std::string(Hud::kAvailableSlot) + "1"), Object("Slot_1_5"));
  Run(0.1f);
  input().DragToPoint(Object(std::string(Hud::kAvailableSlot) + "2"), {640.0f, 700.0f});
  Run(0.1f);
  EXPECT_FALSE(game().noti_window && game().noti_window->IsVisible());
  ASSERT_EQ(record().item.size(), 1u) << "nothing moved in or out of the stock";
  EXPECT_EQ(record().item[0].itemID, 308);
  EXPECT_EQ(record().item[0].itemAmount, 12);
  EXPECT_EQ(AnnouncedItems().size(), 5u) << "the announced recipes stay where they are";
  // Waits until the notice has cleared its slots, which must not remove anything from the stock.
  Run(levels().noti_duration + 1.1f);
  EXPECT_EQ(record().item.size(), 1u);
}

TEST_F(LevelTest, TwoGrantsWithinASecondLoseNothing) {
  StartWith(1, 0.0f);
  levels().GetExp(60);
  Run(0.2f);  // the bar is still on its way to 60
  // The second grant must add to the 60 in the record and not to what the bar shows at this
  // moment: 60 + 60 - 100 leaves 20, and 20 / 170 = 11.8%.
  levels().GetExp(60);
  EXPECT_EQ(record().level, 2);
  EXPECT_FLOAT_EQ(record().exp, 20.0f);
  Run(1.2f);
  EXPECT_FLOAT_EQ(Bar(Hud::kExpBar).value(), 20.0f);
  EXPECT_EQ(TextOf(Hud::kExpText), "11.8%");
}

TEST_F(LevelTest, OneLevelAGrantAndTheSurplusCarriedFromTheRecord) {
  StartWith(1, 90.0f);
  // 90 + 10 meets the cost of level 1 exactly, so equality is enough to level up and nothing is
  // left over.
  levels().GetExp(10);
  EXPECT_EQ(record().level, 2);
  EXPECT_FLOAT_EQ(record().exp, 0.0f);
  EXPECT_EQ(Bar(Hud::kExpBar).maxValue(), 170.0f);

  levels().GetExp(290);  // 300 over the 100 of level 1, in two grants
  EXPECT_EQ(record().level, 3);
  EXPECT_FLOAT_EQ(record().exp, 120.0f) << "one level only; the rest stays";
  // 120 + 400 = 520, less the 240 of level 3, leaves 280 of the 310 that level 4 needs.
  levels().GetExp(400);
  EXPECT_EQ(record().level, 4);
  EXPECT_FLOAT_EQ(record().exp, 280.0f) << "520 gathered, 240 to finish level 3";
  EXPECT_FLOAT_EQ(Bar(Hud::kExpBar).value(), 280.0f);
  EXPECT_EQ(Bar(Hud::kExpBar).maxValue(), 310.0f);
  levels().GetExp(5);
  EXPECT_EQ(record().level, 4) << "285 of 310: no level-up";
  EXPECT_FLOAT_EQ(record().exp, 285.0f);
}

struct ReputationCase {
  const char* name;
  int from;
  int grant;
  int expected;
  // The quests that the grant itself adds, without those the restored reputation had already
  // achieved.
  std::vector<int> quests;
};

class ReputationGrant : public LevelTest, public ::testing::WithParamInterface<ReputationCase> {};

TEST_P(ReputationGrant, StaysInBoundsAndAchievesTheTierItEndsIn) {
  const ReputationCase& c = GetParam();
  StartWith(1, 0.0f, c.from);
  // Taken after the start, because restoring the record already achieves the quest of the stored
  // tier.
  const std::vector<int> before = AchievedQuests();
  levels().GetReputation(c.grant);
  EXPECT_EQ(record().reputation, c.expected);
  EXPECT_EQ(AchievedSince(before), c.quests);
  Run(1.2f);
  EXPECT_EQ(TextOf(Hud::kReputationText), std::to_string(c.expected));
  EXPECT_FLOAT_EQ(Bar(Hud::kReputationBar).value(), static_cast<float>(c.expected));
  EXPECT_EQ(Score("Reputation"), c.expected);
}

// The grants are clamped to 0 and 7000: 6990 + 50 gives 7000 and 3 - 10 gives 0. Going from 900 to
// 2500 passes the tier of quest 5, which 1500 would achieve, yet only quest 6 is added. The two
// huge grants would overflow a plain int addition. The smallest int is written as -2147483647 - 1
// because 2147483648 does not fit in an int literal.
const ReputationCase kReputationCases[] = {
    {"UpToTheBound", 6990, 50, 7000, {11}},
    {"DownToZero", 3, -10, 0, {}},
    {"ATierJumpedOverIsNotAchieved", 900, 1600, 2500, {6}},
    {"HugeGrantsDoNotOverflow", 6000, 2147483647, 7000, {11}},
    {"HugePenaltiesDoNotOverflow", 10, -2147483647 - 1, 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReputationGrant, ::testing::ValuesIn(kReputationCases),
                         [](const ::testing::TestParamInfo<ReputationCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(LevelTest, AReputationQuestAlreadyAchievedIsNotReportedAgain) {
  StartWith(1, 0.0f, 1500);
  ASSERT_EQ(AchievedQuests(), std::vector<int>{5}) << "the restore achieves the stored tier";
  // Counted after the restore, so only a fanfare caused by the next grant could change the number;
  // 1600 is still in the tier of quest 5.
  const int fanfares = audio.PlayCount("PUZZLE_Success_Brass_Fanfare_Wet_stereo");
  levels().GetReputation(100);
  EXPECT_EQ(AchievedQuests(), std::vector<int>{5});
  EXPECT_EQ(audio.PlayCount("PUZZLE_Success_Brass_Fanfare_Wet_stereo"), fanfares);
}

TEST_F(LevelTest, TheVisitorOfTheNewLevelComesAfterTheWait) {
  StartWith(2, 169.0f);
  levels().GetExp(1);  // level 3: the dwarf's list is looked at first
  // Stops one second before the visitor is due; the next Run ends half a second after that moment.
  Run(levels().eventQuestDelay - 1.0f);
  EXPECT_FALSE(visitors().inConversation);
  Run(1.5f);
  EXPECT_TRUE(visitors().inConversation);
  EXPECT_EQ(visitors().conversationNPC, ConversationNPC::Dwarf);
}

TEST_F(LevelTest, ARequestAcceptedDuringTheWaitIsNotOverwritten) {
  StartWith(2, 169.0f);
  levels().GetExp(1);
  Run(2.0f);
  // Set when the wait has already begun, so the flag has to be looked at when the wait ends; a
  // check made at the level-up alone would miss it.
  preferences.SetBool("Request", true);  // a visitor's request taken meanwhile
  Run(levels().eventQuestDelay);
  EXPECT_FALSE(visitors().inConversation);
}

TEST_F(LevelTest, AStrangeRecordShowsSaneValues) {
  PlayerData stored;
  stored.level = -4;
  stored.exp = -50.0f;
  stored.reputation = 99999;
  StoreRecord(stored);
  StartGame(1.5f);
  EXPECT_EQ(TextOf(Hud::kLevelText), "1");
  EXPECT_EQ(TextOf(Hud::kExpText), "0.0%");
  EXPECT_EQ(TextOf(Hud::kReputationText), "7000");
  const Color fill = levels().reputationFillImage->color;
  EXPECT_NEAR(fill.g, levels().goodColor.g, 1e-4f) << "the blend stops at the good colour";
  // 100 finish level 1 only if the stored -50 counts as 0; added to -50 they would reach just 50
  // and the level would stay.
  levels().GetExp(100);
  EXPECT_EQ(record().level, 2) << "a level below 1 counts as 1";
}

}  // namespace
}  // namespace anvil
