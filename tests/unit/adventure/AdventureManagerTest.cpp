/*
 * Checks which mercenaries an AdventureManager offers for hire, when its expedition button is open
 * and which window that button brings up. The fixture builds a small scene with a player record,
 * hidden hire rows and a recording audio backend; tests change the record's level, call the
 * manager and look at the rows, windows and sound counts. A separate table test runs
 * AdventureValues::CheckMercenaries on small catalogues and compares the exact problem text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "core/DataController.h"
#include "core/GameManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/audio/RecordingAudio.h"
#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIWindow.h"
#include "scenes/values/AdventureValues.h"

namespace anvil {
namespace {

// An expedition manager on a game scene of its own: four mercenaries of levels 1, 3, 4 and 9,
// a hire row for each, the expedition button and a world map.
class AdventureManagerTest : public ::testing::Test {
 protected:
  AdventureManagerTest() {
    for (const int level : {1, 3, 4, 9}) {
      MA_Item mercenary;
      mercenary.itemName = "Mercenary " + std::to_string(level);
      mercenary.smithLevel = level;
      mercenaries.itemList.push_back(mercenary);
    }
    saves = engine.persistentScene().CreateObject("DataController")->AddComponent<DataController>();
    // The callback fills in game and adventure, so both are usable only after LoadSceneNow below
    // has built the scene.
    engine.RegisterScene("Game", [this](Scene& scene) {
      game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
      game->dataController = saves;
      game->services.audio = &audio;
      adventure = scene.CreateObject("AdventureManager")->AddComponent<AdventureManager>();
      adventure->gameManager = game;
      adventure->adventureLimitLevel = 4;
      adventure->howManyByLevelPlus = 1;
      GameObject* button = scene.CreateObject("Button_Expedition");
      adventure->adventureButtonImage = button->AddComponent<Image>();
      adventure->adventureButton = button->AddComponent<Button>();
      GameObject* map = scene.CreateObject("WorldMap");
      map->AddComponent<Image>();
      adventure->worldMapWindow = map->AddComponent<UIWindow>();
      map->SetActive(false);
      // One row per mercenary, in list order, so row i stands for entry i. Rows start hidden, so a
      // visible one was shown during the test.
      for (std::size_t i = 0; i < mercenaries.itemList.size(); ++i) {
        GameObject* row = scene.CreateObject("HireRow_" + std::to_string(i));
        adventure->slots.push_back(row->AddComponent<ItemSlotManager>());
        row->SetActive(false);
      }
    });
    engine.LoadSceneNow("Game");
    adventure->_MercenaryList = &mercenaries;
  }

  std::vector<bool> RowsShown() const {
    std::vector<bool> shown;
    for (const ItemSlotManager* row : adventure->slots)
      shown.push_back(row->gameObject().activeSelf());
    return shown;
  }

  // The list and the audio recorder are declared before the engine and so outlive it, because
  // objects in its scenes hold pointers to both.
  MA_ItemList mercenaries;
  RecordingAudio audio;
  Engine engine;
  DataController* saves = nullptr;
  GameManager* game = nullptr;
  AdventureManager* adventure = nullptr;
};

TEST_F(AdventureManagerTest, ShowsTheRowsOfHireableMercenariesAndNeverHidesOne) {
  saves->playerData.level = 3;  // hireable below level 3 + 1
  // The bound is 3 + 1 = 4 and is strict: levels 1 and 3 pass, while 4 and 9 don't.
  adventure->GetMercenaries();
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, false, false}));

  adventure->slots[3]->gameObject().SetActive(true);  // shown by something else
  saves->playerData.level = 4;
  // The bound is now 5, which adds the level 4 row. Level 9 is still out of reach, but its row
  // stays because it was already on.
  adventure->GetMercenaries();
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true, true}));

  saves->playerData.level = 1;
  // With a bound of 2 only the level 1 row would qualify, yet the rows shown earlier must stay.
  adventure->GetMercenaries();
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true, true}));
}

TEST_F(AdventureManagerTest, RowsBeyondTheListOrAListBeyondTheRowsAreLeftAlone) {
  // Three rows now face four mercenaries, so the last entry has no row to show.
  adventure->slots.pop_back();
  saves->playerData.level = 2147483647;  // a record from outside: no level + bonus wraps
  adventure->GetMercenaries();
  EXPECT_EQ(RowsShown(), (std::vector<bool>{true, true, true}));
  adventure->_MercenaryList = nullptr;
  adventure->GetMercenaries();  // no catalogue list: nothing to show, nothing breaks
}

TEST_F(AdventureManagerTest, TheSetUpGreysTheButtonOnlyBelowTheLimit) {
  struct Case {
    int level;
    bool open;
  };
  for (const Case c : {Case{3, false}, Case{4, true}, Case{40, true}}) {
    SCOPED_TRACE(c.level);
    // Opening the button first means that a closed one can only be the work of InitSetting. Levels
    // 3 and 4 sit on either side of the limit of 4.
    adventure->SetButtonOpen(true);
    saves->playerData.level = c.level;
    adventure->InitSetting();
    EXPECT_EQ(adventure->ButtonOpen(), c.open);
    EXPECT_EQ(adventure->adventureButtonImage->color,
              c.open ? AdventureManager::kOpenTint : AdventureManager::kClosedTint);
  }
}

TEST_F(AdventureManagerTest, TheButtonOpensTheMapOnlyOnceExpeditionsAreOpen) {
  adventure->SetButtonOpen(false);
  adventure->OpenMap();
  EXPECT_FALSE(adventure->worldMapWindow->IsVisible());
  // The refused click must be silent too; the sound count rises only when the map really opens.
  EXPECT_EQ(audio.PlayCount("Open_Map"), 0);

  adventure->SetButtonOpen(true);
  adventure->OpenMap();
  EXPECT_TRUE(adventure->worldMapWindow->IsVisible());
  EXPECT_EQ(audio.PlayCount("Open_Map"), 1);
}

TEST_F(AdventureManagerTest, WhileAnExpeditionIsOnItsWayTheButtonShowsItsProgressNotTheMap) {
  GameObject* progress = engine.activeScene()->CreateObject("ProgressWindow");
  progress->AddComponent<Image>();
  adventure->progressWindow = progress->AddComponent<UIWindow>();
  progress->SetActive(false);
  // The button is open, so the journey is the only reason left for the map to stay closed.
  adventure->SetButtonOpen(true);
  adventure->isTraveling = true;
  adventure->OpenMap();
  EXPECT_TRUE(adventure->progressWindow->IsVisible());
  EXPECT_FALSE(adventure->worldMapWindow->IsVisible());
  EXPECT_EQ(audio.PlayCount("Open_Map"), 0);
}

// The shipped values' fit with a catalogue is the content check's: expeditions that open with
// nobody to hire are a problem naming the file and the entry.
TEST(AdventureValuesTest, ExpeditionsMustOpenWithSomebodyToHire) {
  struct Case {
    const char* name;
    int limit;
    int plus;
    std::vector<int> levels;
    const char* problem;  // none: the values fit
  };
  // A mercenary is hireable when its level is below limit + plus. With 5 and 1 the bound is 6, so
  // level 1 fits; with 3 and 0, level 2 fits but level 3 doesn't, and it has to wait for smith
  // level 4.
  const Case cases[] = {
      {"TheShippedKind", 5, 1, {1, 2, 5}, nullptr},
      {"TheFirstJustHireable", 3, 0, {2, 7}, nullptr},
      {"TheFirstOneLevelLate",
       3,
       0,
       {3, 7},
       "scene/adventure.json: /adventureLimitLevel: expeditions open at level 3 with nobody to "
       "hire: the first mercenary, Mercenary 3 of level 3, is hireable from smith level 4 on"},
      {"NoMercenaries",
       5,
       1,
       {},
       "scene/adventure.json: /adventureLimitLevel: expeditions open "
       "with nobody to hire: the catalogue lists no mercenary"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MA_ItemList list;
    for (const int level : c.levels) {
      MA_Item mercenary;
      mercenary.itemName = "Mercenary " + std::to_string(level);
      mercenary.smithLevel = level;
      list.itemList.push_back(mercenary);
    }
    AdventureValues values;
    values.adventureLimitLevel = c.limit;
    values.howManyByLevelPlus = c.plus;
    const std::vector<std::string> problems = values.CheckMercenaries(list);
    if (!c.problem) {
      // The streamed message is evaluated only when the check fails, so front() is never called on
      // an empty list.
      EXPECT_TRUE(problems.empty()) << problems.front();
      continue;
    }
    // Stops the test here unless there is exactly one problem, which also protects the front()
    // call below.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front(), c.problem);
  }
}

}  // namespace
}  // namespace anvil
