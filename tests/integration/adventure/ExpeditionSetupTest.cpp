#include <string>
#include <vector>

#include "adventure/AdventureManager.h"
#include "adventure/MercenaryInfo.h"
#include "adventure/PartyEquipment.h"
#include "items/Assign.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "items/catalogue/MA_ItemList.h"
#include "platform/engine/Engine.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "scenes/GameSceneBuilder.h"
#include "scenes/features/AdventureBuilder.h"
#include "scenes/features/MercenaryPanelBuilder.h"
#include "scenes/features/WorldMapBuilder.h"
#include "scenes/values/AdventureValues.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "scenes/windows/NotificationBoxBuilder.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Map = WorldMapBuilder;
using Panel = MercenaryPanelBuilder;

// The expedition's set-up in the real game scene on the shipped catalogue, played as a player
// does: the expedition button opens the world map, an area and a difficulty fix the monster,
// the hire list hires into the party of three and the panel of a party member takes a weapon
// and an armour from the inventory; the verdict decides whether the start button shows. The
// smith is at the level that opens expeditions, where the shipped catalogue offers the
// mercenaries of levels 1 to 5 (a Knight, a Warrior, a Barbarian, a Paladin, an Archer).
class ExpeditionSetupTest : public GameTestFixture {
 protected:
  void StartWith(int money, std::vector<ItemList> items = {}) {
    const Result<AdventureValues> read = AdventureValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
    ASSERT_TRUE(read.ok()) << read.error();
    PlayerData stored;
    stored.level = read.value().adventureLimitLevel;
    stored.money = money;
    stored.item = std::move(items);
    StoreRecord(stored);
    StartGame(1.5f);
  }

  AdventureManager& adventure() const { return *game().adventureManager; }
  MercenaryInfo& panel() const { return *adventure().mercenaryInfo; }

  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const std::string& name) const {
    return Object(name).GetComponent<Text>()->text();
  }
  // Whether the notification box says the text of `key`; the player then closes it.
  bool NoticeSays(const char* key) {
    const bool says = game().noti_window && game().noti_window->IsVisible() &&
                      game().noti_Text->text() == localization.Translate(key);
    if (game().noti_window && game().noti_window->IsVisible()) {
      Click(NotificationBoxBuilder::kOk);
      Run(0.4f);
    }
    return says;
  }

  void OpenArea(int area) {
    Click(AdventureBuilder::kAdventureButton);
    Run(0.4f);
    Click(Map::kAreaButton + std::to_string(area));
    Run(0.4f);
  }
  // The price shown on hire row `row`, and its mercenary.
  int PriceOf(int row) const {
    return adventure().slots[static_cast<std::size_t>(row)]->mercenaryPrice;
  }
  const MA_Item* MercenaryOf(int row) const {
    return adventure().slots[static_cast<std::size_t>(row)]->GetInfo();
  }
  void Hire(int row) { Click(Map::kHireButton + std::to_string(row)); }
  const MA_Item* InParty(int k) const { return adventure().PartySlot(k)->GetInfo(); }
  void ClosePanel() {
    Click(Panel::kClose);
    Run(0.4f);
  }
  void OpenPanel(int k) {
    Click(Map::kPartySlot + std::to_string(k));
    Run(0.4f);
  }
  // The slot of the first inventory grid showing the item of that ID, or none.
  GameObject* InventorySlotOf(int id) const {
    for (ItemSlotManager* slot : game().Grid(1)->slots) {
      if (slot->GetInfo() && slot->GetInfo()->ID == id) return &slot->gameObject();
    }
    return nullptr;
  }
};

TEST_F(ExpeditionSetupTest, TheMapsAreasAndDifficultiesFixTheMonsterShownWithItsDrops) {
  StartWith(0);
  Click(AdventureBuilder::kAdventureButton);
  Run(0.4f);
  ASSERT_TRUE(adventure().worldMapWindow->IsVisible());
  EXPECT_EQ(audio.PlayCount("Open_Map"), 1);
  for (int area = 1; area <= AdventureManager::kAreas; ++area) {
    EXPECT_TRUE(Shown(Map::kAreaButton + std::to_string(area))) << "area " << area;
  }

  struct Case {
    int area;
    int difficulty;
    int monster;
  };
  for (const Case c : {Case{4, 1, 35}, Case{7, 4, 2}, Case{1, 0, 10}}) {
    SCOPED_TRACE(c.area * 10 + c.difficulty);
    Click(Map::kAreaButton + std::to_string(c.area));
    Run(0.4f);
    ASSERT_TRUE(adventure().selectDifficutyWindow->IsVisible());
    Click(Map::kDifficultyTab + std::to_string(c.difficulty));
    ASSERT_NE(adventure().selectedMonster, nullptr);
    const MA_Item& monster = *adventure().selectedMonster;
    EXPECT_EQ(monster.ID, c.monster);
    EXPECT_EQ(TextOf(Map::kMonsterName), localization.Translate(monster.itemName));
    EXPECT_EQ(TextOf(Map::kMonsterLevel), std::to_string(monster.smithLevel));
    EXPECT_EQ(TextOf(Map::kMonsterStrength), std::to_string(monster.itemStats.damage));
    EXPECT_EQ(preferences.GetInt("AdventureDiff", -1), c.difficulty);
    for (int d = 0; d < AdventureManager::kDifficulties; ++d) {
      EXPECT_EQ(Shown(Map::kDifficultyMark + std::to_string(d)), d <= c.difficulty) << d;
    }
    Click(Map::kDropsButton);
    const ItemSlotManager& firstDrop = *adventure().DropItemSlot[0];
    ASSERT_TRUE(firstDrop.IsAssigned());
    EXPECT_EQ(firstDrop.GetInfo()->itemName, monster.itemStats.material_1_name);
    Click(Map::kSelectionClose);
    Run(0.4f);
    EXPECT_TRUE(adventure().worldMapWindow->IsVisible()) << "closing goes back to the map";
  }

  // A new area starts at its easiest difficulty.
  Click(Map::kAreaButton + std::string("2"));
  Run(0.4f);
  EXPECT_EQ(adventure().selectedMonster->ID, AdventureManager::AreaMonsterID(2, 0));
  EXPECT_EQ(preferences.GetInt("AdventureDiff", -1), 0);
}

TEST_F(ExpeditionSetupTest, HiringPaysThePriceShownAndFillsThePartyInOrder) {
  StartWith(0);
  OpenArea(1);
  // Every mercenary the level unlocks is for hire, at a price within its level's range.
  for (int row = 0; row < 5; ++row) {
    ASSERT_TRUE(Shown(Map::kHireRow + std::to_string(row))) << row;
    const int level = MercenaryOf(row)->smithLevel;
    EXPECT_GE(PriceOf(row), level * level * level);
    EXPECT_LE(PriceOf(row), level * level * level * 3 / 2);
  }
  EXPECT_FALSE(Shown(Map::kHireRow + std::string("5"))) << "the next level's mercenary waits";
  const ScrollView& list = *Object(Map::kHireList).GetComponent<ScrollView>();
  EXPECT_GT(list.MaxOffset().y, 0.0f) << "the rows below the list's foot scroll into view";

  // Short of the price by one bronze: refused, nothing changes.
  record().money = PriceOf(1) - 1;
  Hire(1);
  EXPECT_TRUE(NoticeSays("Noti_5"));
  EXPECT_FALSE(adventure().PartySlot(0)->IsAssigned());
  EXPECT_EQ(record().money, PriceOf(1) - 1);

  // Exactly the price: hired, the purse is empty.
  record().money = PriceOf(1);
  Hire(1);
  EXPECT_EQ(record().money, 0);
  EXPECT_EQ(InParty(0), MercenaryOf(1));
  EXPECT_EQ(adventure().PartySlot(0)->mercenaryPrice, PriceOf(1));
  EXPECT_FALSE(Shown(Map::kHireRow + std::string("1"))) << "a hired mercenary leaves the list";
  EXPECT_EQ(TextOf(Map::kPartyLevel + std::string("0")),
            std::to_string(MercenaryOf(1)->smithLevel));
  EXPECT_EQ(audio.PlayCount("Coin_Cling"), 1);

  record().money = 1000000;
  Hire(0);
  Hire(2);
  EXPECT_EQ(InParty(1), MercenaryOf(0));
  EXPECT_EQ(InParty(2), MercenaryOf(2));
  const int full = record().money;
  Hire(3);
  EXPECT_TRUE(NoticeSays("Noti_6")) << "a fourth mercenary finds no place";
  EXPECT_EQ(record().money, full);
  EXPECT_TRUE(Shown(Map::kHireRow + std::string("3")));

  Run(0.1f);
  EXPECT_EQ(list.MaxOffset().y, 0.0f) << "the two rows left fit the list";

  const int attack = MercenaryOf(0)->itemStats.damage + MercenaryOf(1)->itemStats.damage +
                     MercenaryOf(2)->itemStats.damage;
  EXPECT_EQ(adventure().mercenaryTotalDamage, attack);
  EXPECT_EQ(TextOf(Map::kTotalAttack), std::to_string(attack));
}

TEST_F(ExpeditionSetupTest, TheHireListScrollsWithTheArrowKeysWhileItsWindowIsInFront) {
  StartWith(0);
  OpenArea(1);
  const ScrollView& list = *Object(Map::kHireList).GetComponent<ScrollView>();
  ASSERT_GT(list.MaxOffset().y, 0.0f) << "five rows do not fit";
  const auto press = [this](KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  };
  press(KeyCode::Down);
  EXPECT_GT(list.contentOffset().y, 0.0f);
  for (int i = 0; i < 10; ++i) press(KeyCode::Down);
  EXPECT_EQ(list.contentOffset().y, list.MaxOffset().y) << "never below the last row";
  for (int i = 0; i < 10; ++i) press(KeyCode::Up);
  EXPECT_EQ(list.contentOffset().y, 0.0f) << "never above the first row";

  // The panel of a party member in front keeps the keys.
  record().money = 1000000;
  Hire(0);
  OpenPanel(0);
  press(KeyCode::Down);
  EXPECT_EQ(list.contentOffset().y, 0.0f);
}

TEST_F(ExpeditionSetupTest, TheVerdictFollowsThePartyAndANewAreaHidesTheStartButton) {
  StartWith(1000000);
  OpenArea(1);  // the giant rat, strength 18
  EXPECT_EQ(TextOf(Map::kVerdict), "");
  EXPECT_FALSE(Shown(Map::kStartButton));
  Hire(0);  // the Knight: 4 + 5 against 18 is 9 short, 0.85 × 13 is not below 4
  EXPECT_EQ(TextOf(Map::kVerdict), "Impossible");
  EXPECT_FALSE(Shown(Map::kStartButton));
  Hire(1);  // with the Warrior: 12 + 11 beats 18
  EXPECT_EQ(TextOf(Map::kVerdict), "Possible");
  EXPECT_TRUE(Shown(Map::kStartButton));

  // Another area hides the button until the party changes; the verdict then meets its monster.
  Click(Map::kSelectionClose);
  Run(0.4f);
  Click(Map::kAreaButton + std::string("2"));  // the forest spider, strength 70
  Run(0.4f);
  EXPECT_FALSE(Shown(Map::kStartButton));
  Hire(2);  // 26 + 16 = 42 against 70: 0.85 × 54 = 45.9 is not below 26
  EXPECT_EQ(TextOf(Map::kVerdict), "Impossible");
  EXPECT_FALSE(Shown(Map::kStartButton));

  localization.SetLanguage("ko");
  Run(0.1f);
  EXPECT_EQ(TextOf(Map::kVerdict), localization.Translate("Impossible"));
}

TEST_F(ExpeditionSetupTest, DismissingRefundsThePricePaidAndShowsTheRowAgain) {
  StartWith(1000000);
  OpenArea(1);
  Hire(2);
  const int paid = PriceOf(2);
  const int after = record().money;
  OpenPanel(0);
  ASSERT_TRUE(adventure().mercenaryInfoWindow->IsVisible());
  EXPECT_EQ(TextOf(Panel::kName), MercenaryOf(2)->itemName);
  EXPECT_EQ(TextOf(Panel::kClassName), "Barbarian");
  Click(Panel::kDismiss);
  Run(0.4f);
  EXPECT_EQ(record().money, after + paid);
  EXPECT_FALSE(adventure().PartySlot(0)->IsAssigned());
  EXPECT_TRUE(Shown(Map::kHireRow + std::string("2")));
  EXPECT_EQ(TextOf(Map::kPartyLevel + std::string("0")), "0");
  EXPECT_EQ(adventure().mercenaryTotalDamage, 0);
  EXPECT_EQ(TextOf(Map::kVerdict), "Impossible");
  EXPECT_FALSE(adventure().mercenaryInfoWindow->IsVisible());
}

TEST_F(ExpeditionSetupTest, ThePanelTakesWeaponsByClassAndArmourAndCountsThemIn) {
  // A graded, enchanted copper shortsword (5 attack), an oak cudgel (a club) and a rawhide
  // jerkin (5 defence).
  StartWith(1000000, {ItemList(101, 1, 2, 1, 100), ItemList(128, 1, 0, 0, 101),
                      ItemList(217, 1, 1, 0, 102)});
  OpenArea(1);
  Hire(0);  // the Knight
  Hire(2);  // the Barbarian
  OpenPanel(1);
  ASSERT_TRUE(game().window_Inventory->IsVisible()) << "the inventory opens beside the panel";
  GameObject& weaponSlot = Object(Panel::kWeaponSlot);
  GameObject& armorSlot = Object(Panel::kArmorSlot);

  // The Barbarian refuses the sword, takes the club; the jerkin fits anyone.
  input().DragTo(*InventorySlotOf(101), weaponSlot);
  Run(0.1f);
  EXPECT_TRUE(NoticeSays("Noti_17"));
  EXPECT_FALSE(panel().weaponSlot->IsAssigned());
  ASSERT_NE(InventorySlotOf(101), nullptr) << "the refused sword stays in the inventory";
  input().DragTo(*InventorySlotOf(217), weaponSlot);
  Run(0.1f);
  EXPECT_FALSE(panel().weaponSlot->IsAssigned()) << "no armour on the weapon slot";
  input().DragTo(*InventorySlotOf(128), weaponSlot);
  Run(0.1f);
  input().DragTo(*InventorySlotOf(217), armorSlot);
  Run(0.1f);
  ASSERT_NE(panel().weapon_2, nullptr);
  EXPECT_EQ(panel().weapon_2->ID, 128);
  ASSERT_NE(panel().armor_2, nullptr);
  EXPECT_EQ(panel().armor_2->ID, 217);
  EXPECT_EQ(adventure().equippedWeapon, 5);
  EXPECT_EQ(adventure().equippedArmor, 5);
  const MA_Item& barbarian = *InParty(1);
  EXPECT_EQ(TextOf(Panel::kAttack), std::to_string(barbarian.itemStats.damage + 5));
  EXPECT_EQ(TextOf(Panel::kDefence), std::to_string(barbarian.itemStats.armor + 5));
  ASSERT_EQ(record().item.size(), 3u) << "given pieces stay in the record";

  // The Knight takes the sword, keeping its grade and enchantment on the panel.
  ClosePanel();
  EXPECT_FALSE(game().window_Inventory->IsVisible()) << "the inventory closes with the panel";
  OpenPanel(0);
  EXPECT_FALSE(panel().weaponSlot->IsAssigned()) << "the Knight's own, empty slots";
  input().DragTo(*InventorySlotOf(101), Object(Panel::kWeaponSlot));
  Run(0.1f);
  EXPECT_EQ(adventure().equippedWeapon, 5 + 5);
  ClosePanel();
  OpenPanel(1);
  ClosePanel();
  OpenPanel(0);
  EXPECT_EQ(panel().weaponSlot->grade, 2);
  EXPECT_EQ(panel().weaponSlot->enchantment, 1);

  // A piece on the panel is neither swapped for another nor thrown away.
  input().DragTo(Object(Panel::kWeaponSlot), Object("Slot_1_5"));
  Run(0.1f);
  ASSERT_NE(InventorySlotOf(101), nullptr) << "taken off into a free slot";
  EXPECT_EQ(InventorySlotOf(101)->GetComponent<ItemSlotManager>()->enchantment, 1);
  EXPECT_EQ(panel().weapon_1, nullptr);
  EXPECT_EQ(adventure().equippedWeapon, 5);

  // Dismissing the Barbarian gives its club and jerkin back, with their grades.
  ClosePanel();
  OpenPanel(1);
  Click(Panel::kDismiss);
  Run(0.4f);
  EXPECT_EQ(adventure().equippedWeapon, 0);
  EXPECT_EQ(adventure().equippedArmor, 0);
  ASSERT_NE(InventorySlotOf(128), nullptr);
  ASSERT_NE(InventorySlotOf(217), nullptr);
  EXPECT_EQ(InventorySlotOf(217)->GetComponent<ItemSlotManager>()->grade, 1);
  EXPECT_EQ(record().item.size(), 3u);
}

TEST_F(ExpeditionSetupTest, APieceOnThePanelIsNotSwappedWithAnotherOrThrownAway) {
  StartWith(1000000, {ItemList(101, 1, 1, 0, 100), ItemList(102, 1, 0, 0, 101)});
  OpenArea(1);
  Hire(0);  // the Knight
  OpenPanel(0);
  input().DragTo(*InventorySlotOf(101), Object(Panel::kWeaponSlot));
  Run(0.1f);
  ASSERT_EQ(panel().weapon_1->ID, 101);

  input().DragTo(*InventorySlotOf(102), Object(Panel::kWeaponSlot));
  Run(0.1f);
  EXPECT_EQ(panel().weaponSlot->GetInfo()->ID, 101) << "a drop on a filled slot is refused";
  EXPECT_NE(InventorySlotOf(102), nullptr);
  input().DragTo(Object(Panel::kWeaponSlot), *InventorySlotOf(102));
  Run(0.1f);
  EXPECT_EQ(panel().weaponSlot->GetInfo()->ID, 101) << "nor swapped onto a filled slot";
  input().DragTo(Object(Panel::kWeaponSlot), Object(InventoryWindowBuilder::kTrash));
  Run(0.1f);
  EXPECT_EQ(panel().weaponSlot->GetInfo()->ID, 101) << "nor thrown away";
  EXPECT_EQ(panel().weapon_1->ID, 101);
  EXPECT_EQ(record().item.size(), 2u);

  // An expedition setting out takes the handed pieces, with their grades, and the panel then
  // holds none.
  const std::vector<PartyEquipment::Piece> handed = adventure().partyEquipment->HandedPieces();
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].item->ID, 101);
  EXPECT_EQ(handed[0].grade, 1);
  adventure().partyEquipment->ForgetHandedPieces();
  EXPECT_TRUE(adventure().partyEquipment->HandedPieces().empty());
  EXPECT_EQ(adventure().equippedWeapon, 0);
  EXPECT_FALSE(panel().weaponSlot->IsAssigned());
}

TEST_F(ExpeditionSetupTest, ARestartKeepsTheDifficultyAndTheMoneySpentButNotTheParty) {
  StartWith(1000000);
  OpenArea(3);
  Click(Map::kDifficultyTab + std::string("2"));
  Hire(0);
  const int spent = 1000000 - record().money;
  ASSERT_GT(spent, 0);
  game().Save();
  Run(0.5f);
  StopGame();

  StartGame(1.5f);
  EXPECT_EQ(record().money, 1000000 - spent);
  EXPECT_EQ(preferences.GetInt("AdventureDiff", -1), 2);
  EXPECT_FALSE(adventure().PartySlot(0)->IsAssigned());
  OpenArea(3);
  EXPECT_TRUE(Shown(Map::kHireRow + std::string("0"))) << "the mercenary is for hire again";
  const int level = MercenaryOf(0)->smithLevel;
  EXPECT_GE(PriceOf(0), level * level * level);
}

}  // namespace
}  // namespace anvil
