/*
 * Checks how a game manager restores the game from a saved record in InitSetting. The fixture puts
 * the save controller in the persistent scene and builds the game manager and its feature managers
 * in a scene of their own. A test first fills the record and the preferences, then may connect the
 * managers with HookEverything, and only then calls InitSetting. The results are read from the
 * record, the preferences, the displays and the log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "progression/LevelManager.h"
#include "progression/QuestManager.h"
#include "progression/SkillManager.h"
#include "progression/SkillSlot.h"
#include "progression/TutorialManager.h"
#include "support/LogCapture.h"
#include "visitors/EventDialogManager.h"

namespace anvil {
namespace {

// The save controller and a game manager with its feature managers built but not seated
// until a test seats them, so a test sees what the restore does with each, or without it.
class RestoreTest : public ::testing::Test {
 protected:
  // The save controller is created first because the scene function stores its pointer in the game
  // manager. That function only runs when the scene is loaded at the end of the constructor, and
  // it fills the fixture's pointers, so they are all set when a test body starts.
  RestoreTest() {
    saves = engine.persistentScene().CreateObject("DataController")->AddComponent<DataController>();
    engine.RegisterScene("Game", [this](Scene& scene) {
      game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
      game->dataController = saves;
      game->services.preferences = &preferences;
      levels = scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
      levels->gameManager = game;
      // Gives every frame a sprite name with its number in it, so a test can tell from the name
      // which frame was chosen.
      for (int frame = 0; frame < LevelManager::kFrames; ++frame) {
        levels->frames.push_back("frame " + std::to_string(frame));
      }
      levels->levelFrame = scene.CreateObject("LevelFrame")->AddComponent<Image>();
      levels->levelText = scene.CreateObject("LevelText")->AddComponent<Text>();
      skills = scene.CreateObject("SkillManager")->AddComponent<SkillManager>();
      skills->gameManager = game;
      // This value is subtracted from the player's level when the unspent skill points are worked
      // out.
      skills->skillpointLevel = 5;
      for (int k = 0; k < SkillManager::kSkills; ++k) {
        auto* slot = scene.CreateObject("Skill" + std::to_string(k))->AddComponent<SkillSlot>();
        slot->limitSkillPoint = 5;
        slot->userPointText = slot->gameObject().AddComponent<Text>();
        skills->skillSlots.push_back(slot);
      }
      skills->skillPointText = scene.CreateObject("SkillPoints")->AddComponent<Text>();
      quests = scene.CreateObject("QuestManager")->AddComponent<QuestManager>();
      quests->gameManager = game;
      adventure = scene.CreateObject("AdventureManager")->AddComponent<AdventureManager>();
      tutorial = scene.CreateObject("TutorialManager")->AddComponent<TutorialManager>();
      tutorial->gameManager = game;
      adventure->gameManager = game;
      adventure->adventureLimitLevel = 30;
      GameObject* button = scene.CreateObject("Button_Expedition");
      adventure->adventureButtonImage = button->AddComponent<Image>();
      adventure->adventureButton = button->AddComponent<Button>();
      visitors = scene.CreateObject("EventDialogManager")->AddComponent<EventDialogManager>();
      visitors->gameManager = game;
    });
    engine.LoadSceneNow("Game");
  }

  // Hands the feature managers to the game manager. It has to run before InitSetting, because a
  // step whose manager is not connected is skipped.
  void HookEverything() {
    game->levelManager = levels;
    game->skillManager = skills;
    game->questManager = quests;
    game->adventureManager = adventure;
    game->tutorialManager = tutorial;
    // Dwarf, woman, sorcerer, goblin: the woman's list is the first naming level 23.
    game->eventDialogManager = visitors;
    // The woman and the goblin both name level 23, so the result depends on the order in which the
    // lists are searched. The dwarf's level 4 does not match the level 23 the tests use.
    visitors->questLevel_Dwarf = {4};
    visitors->questLevel_Woman = {23, 23};
    visitors->questLevel_Goblin = {23};
  }

  Engine engine;
  MemoryPreferenceStore preferences;
  DataController* saves = nullptr;
  GameManager* game = nullptr;
  LevelManager* levels = nullptr;          // seated by HookEverything
  SkillManager* skills = nullptr;          // likewise
  QuestManager* quests = nullptr;          // likewise
  AdventureManager* adventure = nullptr;   // likewise; expeditions open at level 30
  EventDialogManager* visitors = nullptr;  // likewise
  TutorialManager* tutorial = nullptr;     // likewise
};

TEST_F(RestoreTest, RunsEveryStepInItsFixedOrder) {
  // Visitors come only with this preference set; WithoutVisitorDialogsNoVisitorComes runs the same
  // level without it.
  preferences.SetBool("EventDialog", true);
  PlayerData& record = saves->playerData;
  record.level = 23;
  // GameManager::ReputationQuest turns 2500 into quest 6, which is the entry checked in
  // QuestAchievement below.
  record.reputation = 2500;
  // 1 + 2 = 3 points are spent, which leaves 23 - 5 - 3 = 15 unspent.
  record.skillSet = {1, 0, 2, 0, 0, 0, 0, 0, 0, 0};
  // An empty list stands for a record without quest data. The restore must bring it to 28 entries.
  record.quest.clear();
  HookEverything();

  game->InitSetting();

  // The forge tutorial, not yet done at level 23, has started, and the woman, whose list is
  // the first naming level 23, comes for her first visit.
  EXPECT_TRUE(game->isOnTutorial);
  EXPECT_EQ(tutorial->stringNum, 24);
  EXPECT_TRUE(visitors->inConversation);
  EXPECT_EQ(visitors->conversationNPC, ConversationNPC::Woman) << "the woman's list comes first";
  EXPECT_EQ(visitors->stringNum, 2) << "her first visit";
  EXPECT_EQ(levels->levelFrame->sprite, "frame 2") << "level 23 shows the second frame";
  EXPECT_EQ(levels->levelText->text(), "23");
  EXPECT_EQ(skills->skillSlots[2]->userPointText->text(), "2");
  EXPECT_EQ(skills->skillPointText->text(), "15");
  EXPECT_EQ(record.skillPoint, 15) << "level 23 - skillpointLevel 5 - 3 points spent";
  EXPECT_EQ(record.quest.size(), 28u);
  EXPECT_EQ(preferences.GetBoolArray("QuestAchievement", false, 28)[6], true);
  // A tutorial and a conversation have both begun by now, and neither may leave the game paused.
  EXPECT_FALSE(game->IsPaused());
}

TEST_F(RestoreTest, WithoutVisitorDialogsNoVisitorComes) {
  // At this level the woman would come if visitor dialogs were on, so the missing preference is
  // the only thing that keeps her away.
  saves->playerData.level = 23;
  HookEverything();
  game->InitSetting();
  EXPECT_FALSE(visitors->inConversation);
  // The default is false as well, so this passes if the restore leaves the preference unset or
  // false, and fails if it switches the dialogs on.
  EXPECT_FALSE(preferences.GetBool("EventDialog", false));
}

// HookEverything is not called, so the game manager has none of its feature managers. The restore
// must still finish and repair what it can in the record.
TEST_F(RestoreTest, AMissingManagerIsSkippedAndSaidOnce) {
  // Must exist before the first InitSetting, or the messages of that call would be missed.
  testing::LogCapture log;
  PlayerData& record = saves->playerData;
  record.level = 4;
  record.skillSet.clear();
  record.reputation = 3000;

  game->InitSetting();
  // The second call meets the same missing managers. Each step must still be logged exactly once
  // in total, so the log does not fill up with repeats.
  game->InitSetting();

  // The emptied skill list is brought back to ten zeros even without a skill manager, and the
  // quest list is sized in the same way without a quest manager.
  EXPECT_EQ(record.skillSet, std::vector<int>(10, 0));
  EXPECT_EQ(record.skillPoint, 0) << "without a skill manager the points are left alone";
  EXPECT_EQ(record.quest.size(), 28u);
  for (const char* step :
       {"the skills", "the vendor's bought grids", "the inventory", "the level displays",
        "the expeditions", "the quests", "the tutorials", "the visitors"}) {
    EXPECT_EQ(log.Count(spdlog::level::debug, std::string("skips ") + step), 1) << step << "\n"
                                                                                << log.Dump();
  }
}

// A stored record may hold any int in its skills and level; the unspent points are worked out
// wide and clamped, never wrapped.
}  // namespace
}  // namespace anvil
