/*
 * Levels a smith up in the running game scene and compares the expedition button, its hint and the
 * mercenary section of the notice with what the shipped values call for. A test stores a record
 * and boots the game with StartWith, gains one level with LevelUp, and then reads the scene
 * through the fixture's accessors. Expected levels are offsets from Limit(), so the tests follow
 * the shipped limit instead of fixing a number. A restart within a test needs StopGame before the
 * next StartWith.
 */
#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/hud/LevelHudBuilder.h"
#include "scenes/values/AdventureValues.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Hud = LevelHudBuilder;

// The level-ups that open the expeditions and announce the mercenaries, in the real game scene
// on the shipped values and catalogue: the HUD's expedition button greyed below the opening
// level and opened by the level-up that reaches it, the mercenaries of the level a
// howManyByLevelPlus above the new one in the notice, and what a restart keeps.
class ExpeditionLevelTest : public GameTestFixture {
 protected:
  // The record is stored before the game starts, because the running game takes its level,
  // experience and stock from it. Fields not passed here keep the defaults of PlayerData.
  void StartWith(int level, float exp = 0.0f, std::vector<ItemList> items = {}) {
    PlayerData stored;
    stored.level = level;
    stored.exp = exp;
    stored.item = std::move(items);
    StoreRecord(stored);
    StartGame(1.5f);
  }

  // Reads the values apart from the running game, so Limit() can already be used in the argument
  // of StartWith. A failed read ends SetUp with a fatal failure, and GoogleTest then skips the
  // test body.
  void SetUp() override {
    GameTestFixture::SetUp();
    const Result<AdventureValues> read = AdventureValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
    ASSERT_TRUE(read.ok()) << read.error();
    shipped = read.value();
  }

  AdventureManager& adventure() const { return *game().adventureManager; }
  LevelManager& levels() const { return *game().levelManager; }
  int Limit() const { return shipped.adventureLimitLevel; }
  Button& ExpeditionButton() const {
    return *Object(AdventureBuilder::kAdventureButton).GetComponent<Button>();
  }
  Color ExpeditionTint() const {
    return Object(AdventureBuilder::kAdventureButton).GetComponent<Image>()->color;
  }
  // A missing object counts as hidden, so a false result does not prove that the object exists. An
  // object that is itself active but sits under an inactive parent is hidden too.
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }

  // Levels up once from the start of the current level, and lets the banner go.
  void LevelUp() {
    // The grant is the whole cost of the current level, read before the level changes. Starting
    // from zero experience it leaves no surplus, so the next LevelUp again begins at the start of
    // a level: 100 finish level 1, then 170 finish level 2.
    levels().GetExp(static_cast<int>(LevelManager::ExpToLevelUp(record().level)));
    // The extra 0.1 s steps just past the first phase of the notice, into the one that shows the
    // announced cards.
    Run(levels().noti_duration + 0.1f);
  }

  // The catalogue's mercenaries of a level, and those the notice shows.
  std::vector<std::string> MercenariesOfLevel(int level) const {
    // Names are kept in catalogue order, which matters because the result is compared element by
    // element with the cards.
    std::vector<std::string> names;
    for (const MA_Item& mercenary : adventure()._MercenaryList->itemList) {
      if (mercenary.smithLevel == level) names.push_back(mercenary.itemName);
    }
    return names;
  }
  // Goes through the cards in slot order and counts one only if it is both visible and filled. A
  // hidden section and a visible but empty card therefore both add nothing.
  std::vector<std::string> AnnouncedMercenaries() const {
    std::vector<std::string> names;
    for (const ItemSlotManager* slot : levels().available_mercenary) {
      if (slot->gameObject().activeInHierarchy() && slot->IsAssigned()) {
        names.push_back(slot->GetInfo()->itemName);
      }
    }
    return names;
  }

  AdventureValues shipped;
};

void ExpectClosed(const Button& button, const Color& tint) {
  EXPECT_FALSE(button.interactable);
  EXPECT_EQ(tint, AdventureManager::kClosedTint);
}

void ExpectOpen(const Button& button, const Color& tint) {
  EXPECT_TRUE(button.interactable);
  EXPECT_EQ(tint, AdventureManager::kOpenTint);
}

TEST_F(ExpeditionLevelTest, TheShippedValuesOpenExpeditionsWithMercenariesToHire) {
  StartWith(1);
  ASSERT_NE(adventure()._MercenaryList, nullptr) << "the catalogue's mercenaries are taken";
  // The other tests start at Limit() - 1, which is a real level only if the limit is at least 2.
  ASSERT_GE(Limit(), 2) << "a level-up, not a new game, opens the expeditions";
  int hireable = 0;
  for (const MA_Item& mercenary : adventure()._MercenaryList->itemList) {
    // Asks as a smith exactly at the limit would, so mercenaries that need a higher level are not
    // counted on.
    if (adventure().Hireable(mercenary.smithLevel, Limit())) ++hireable;
  }
  EXPECT_GE(hireable, 3) << "a party of three can be hired as soon as expeditions open";
  EXPECT_FALSE(MercenariesOfLevel(Limit() + adventure().howManyByLevelPlus).empty())
      << "the opening level-up announces a mercenary";
}

TEST_F(ExpeditionLevelTest, TheLevelUpToTheLimitOpensTheButtonOnceAndHigherOnesLeaveIt) {
  // One level short with no experience, so the first LevelUp lands exactly on the limit.
  StartWith(Limit() - 1);
  ExpectClosed(ExpeditionButton(), ExpeditionTint());
  Click(AdventureBuilder::kAdventureButton);  // greyed: a click does nothing and breaks nothing

  LevelUp();
  ASSERT_EQ(record().level, Limit());
  ExpectOpen(ExpeditionButton(), ExpeditionTint());

  // Closed by hand after the opening, the button stays so through the next level-ups: only
  // the level-up that reaches the limit opens it and sets the expeditions up.
  adventure().SetButtonOpen(false);
  LevelUp();
  // Lets the second phase of the notice end as well, so that the next level-up starts with no
  // notice on screen.
  Run(levels().noti_duration + 1.1f);
  LevelUp();
  EXPECT_EQ(record().level, Limit() + 2);
  EXPECT_FALSE(ExpeditionButton().interactable);
}

struct RestoreCase {
  const char* name;
  // Added to Limit(); a negative number stands for a level below the opening one.
  int levelsAboveLimit;
  bool open;
};

class ExpeditionRestore : public ExpeditionLevelTest,
                          public ::testing::WithParamInterface<RestoreCase> {};

TEST_P(ExpeditionRestore, ShowsTheButtonByTheStoredLevel) {
  // The lower bound turns the offset of -1000 into level 1 whatever the limit is: with a limit of
  // 10, for example, max(1, -990) gives 1.
  StartWith(std::max(1, Limit() + GetParam().levelsAboveLimit));
  if (GetParam().open) {
    ExpectOpen(ExpeditionButton(), ExpeditionTint());
  } else {
    ExpectClosed(ExpeditionButton(), ExpeditionTint());
  }
}

const RestoreCase kRestoreCases[] = {
    {"ANewSmith", -1000, false},
    {"OneLevelShort", -1, false},
    {"AtTheLimit", 0, true},
    {"FarAbove", 30, true},
};

INSTANTIATE_TEST_SUITE_P(Levels, ExpeditionRestore, ::testing::ValuesIn(kRestoreCases),
                         [](const ::testing::TestParamInfo<RestoreCase>& param) {
                           // The case name becomes the last part of the test's name, so it must be
                           // unique in the table and made of letters, digits or underscores.
                           return std::string(param.param.name);
                         });

TEST_F(ExpeditionLevelTest, AnOpeningEarnedInPlayIsKeptAfterARestart) {
  StartWith(Limit() - 1);
  LevelUp();
  game().Save();
  Run(0.5f);
  StopGame();
  // The stored level is read before StartWith overwrites the record with a fresh one holding just
  // that level. The button must therefore open from the level alone, with nothing else carried
  // over from the first game.
  StartWith(StoredRecord().level);
  EXPECT_EQ(record().level, Limit());
  ExpectOpen(ExpeditionButton(), ExpeditionTint());
}

TEST_F(ExpeditionLevelTest, TheLockedButtonSaysWhenItOpensAndTheOpenOneItsName) {
  StartWith(Limit() - 1);
  const Vector2 over = input().ScreenCenterOf(Object(AdventureBuilder::kAdventureButton));
  input().PointerMove(over);
  Run(0.1f);
  ASSERT_TRUE(Shown(AdventureBuilder::kAdventureHint));
  const std::string locked =
      Object(AdventureBuilder::kAdventureHint).FindChild("Text")->GetComponent<Text>()->text();
  EXPECT_EQ(locked, "Expeditions open at blacksmith level " + std::to_string(Limit()) + ".");
  // Moving away has to hide the hint, and it also makes the later move back a new entry onto the
  // button, whose text is then read after the level-up.
  input().PointerMove({640.0f, 360.0f});
  Run(0.1f);
  EXPECT_FALSE(Shown(AdventureBuilder::kAdventureHint));

  LevelUp();
  input().PointerMove(over);
  Run(0.1f);
  EXPECT_EQ(
      Object(AdventureBuilder::kAdventureHint).FindChild("Text")->GetComponent<Text>()->text(),
      "Expeditions");
}

// A level-up to `levelsAboveLimit` above the opening level (below it when negative): the
// mercenaries of the new level + howManyByLevelPlus are announced from the opening level on.
struct AnnouncementCase {
  const char* name;
  int levelsAboveLimit;
  bool announced;
};

class MercenaryAnnouncement : public ExpeditionLevelTest,
                              public ::testing::WithParamInterface<AnnouncementCase> {};

TEST_P(MercenaryAnnouncement, FollowsTheLevelAndTheLimit) {
  // The record starts one level below the target, so the single LevelUp arrives at it. With a
  // limit of 5 and howManyByLevelPlus of 2, the case AboveIt starts at 7, reaches 8 and looks for
  // mercenaries of level 10.
  const int reached = Limit() + GetParam().levelsAboveLimit;
  StartWith(reached - 1);
  const std::vector<std::string> due = MercenariesOfLevel(reached + shipped.howManyByLevelPlus);
  // Without a mercenary that could be announced, the case BelowIt would pass for the wrong reason.
  ASSERT_FALSE(due.empty()) << "the shipped catalogue has a mercenary of level "
                            << reached + shipped.howManyByLevelPlus;
  LevelUp();
  ASSERT_EQ(record().level, reached);
  if (!GetParam().announced) {
    EXPECT_FALSE(Shown(Hud::kAvailableMercenaries));
    EXPECT_TRUE(AnnouncedMercenaries().empty());
    return;
  }
  ASSERT_TRUE(Shown(Hud::kAvailable));
  ASSERT_TRUE(Shown(Hud::kAvailableMercenaries));
  // Equal vectors mean the same number and the same order, so each due mercenary must have a card
  // of its own, filled in catalogue order.
  EXPECT_EQ(AnnouncedMercenaries(), due);
  // Each card names its mercenary in the player's language and shows the class's picture.
  const ItemSlotManager& card = *levels().available_mercenary.front();
  EXPECT_EQ(card.itemName->text(), localization.Translate(due.front()));
  EXPECT_EQ(card.iconImage->sprite,
            ItemSlotManager::MercenaryPicture(static_cast<int>(card.GetInfo()->mercenaryClass)));

  Run(levels().noti_duration + 1.1f);
  EXPECT_FALSE(Shown(Hud::kAvailable));
  EXPECT_TRUE(AnnouncedMercenaries().empty()) << "the cards are emptied with the notice";
}

const AnnouncementCase kAnnouncementCases[] = {
    {"AtTheOpeningLevel", 0, true},
    {"AboveIt", 3, true},
    {"BelowIt", -1, false},
};

INSTANTIATE_TEST_SUITE_P(Levels, MercenaryAnnouncement, ::testing::ValuesIn(kAnnouncementCases),
                         [](const ::testing::TestParamInfo<AnnouncementCase>& param) {
                           return std::string(param.param.name);
                         });

TEST_F(ExpeditionLevelTest, ALevelWithoutANewMercenaryShowsNoMercenarySection) {
  // This first game only serves to search the catalogue, since the level to store has to be known
  // before the game under test starts.
  StartWith(1);
  // The first level from the opening on whose level + howManyByLevelPlus has no mercenary.
  int reached = Limit();
  while (!MercenariesOfLevel(reached + adventure().howManyByLevelPlus).empty()) ++reached;
  StopGame();
  StartWith(reached - 1);
  LevelUp();
  EXPECT_FALSE(Shown(Hud::kAvailableMercenaries));
  EXPECT_TRUE(AnnouncedMercenaries().empty());
}

TEST_F(ExpeditionLevelTest, TheAnnouncedCardsNeitherTakeNorGiveGoods) {
  // A single stack in the first slot of the first grid is the whole stock, so a drag that moved,
  // split or added goods would show in the size or the amount checked below.
  StartWith(Limit() - 1, 0.0f, {ItemList(308, 12, 0, 0, 100)});
  Click(GameSceneBuilder::kInventoryButton);
  Run(0.4f);
  LevelUp();
  ASSERT_TRUE(Shown(Hud::kAvailableMercenaries));
  // Taken before the drags, so the final comparison also notices a card that was emptied, swapped
  // or refilled.
  const std::vector<std::string> announced = AnnouncedMercenaries();
  const std::string card = std::string(Hud::kAvailableMercenarySlot) + "0";

  // Three gestures in turn: stock onto a card, a card onto another inventory slot, and a card
  // dropped at a plain screen point, which must not raise the throw-away question.
  input().DragTo(Object("Slot_1_0"), Object(card));
  Run(0.1f);
  input().DragTo(Object(card), Object("Slot_1_5"));
  Run(0.1f);
  input().DragToPoint(Object(card), {640.0f, 700.0f});
  Run(0.1f);
  EXPECT_FALSE(game().noti_window && game().noti_window->IsVisible()) << "nothing to throw away";
  ASSERT_EQ(record().item.size(), 1u) << "nothing moved in or out of the stock";
  EXPECT_EQ(record().item[0].itemID, 308);
  EXPECT_EQ(record().item[0].itemAmount, 12);
  EXPECT_EQ(AnnouncedMercenaries(), announced) << "the announced mercenaries stay where they are";
}

}  // namespace
}  // namespace anvil
