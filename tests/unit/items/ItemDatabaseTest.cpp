/*
 * Tests the list of items the player holds and the lookups and random draws made from the
 * catalogue. Held entries point at the shared catalogue objects, so adding, removing and
 * enchanting show up in the amount, grade and enchantment of those objects. Materials are held
 * once with a total and pieces once for each copy, and much of the behaviour follows from that
 * split. Draws and level matches also depend on the player's level, the skill rows and the
 * expedition bonus, which the tests set up as needed.
 */
#include <climits>
#include <set>

#include "adventure/AdventureManager.h"
#include "progression/SkillManager.h"
#include "progression/SkillSlot.h"
#include "tests/unit/items/ItemsFixture.h"

namespace anvil::items_test {
namespace {

class ItemDatabaseTest : public ItemsFixture {
 protected:
  // Identifiers drawn in `draws` random draws.
  std::set<int> Draws(bool material, bool onlyPoorCommon, int draws = 400) {
    // A set is enough because the tests ask which items can appear, not how often. Comparing it
    // with an exact set relies on each candidate turning up at least once in the 400 draws.
    std::set<int> drawn;
    for (int i = 0; i < draws; ++i) {
      const MA_Item* item = database->GetRandomItem(material, onlyPoorCommon);
      // A draw that finds no candidate gives null and is left out, so an empty set means that
      // nothing was eligible.
      if (item) drawn.insert(item->ID);
    }
    return drawn;
  }
};

TEST_F(ItemDatabaseTest, AMaterialIsHeldOnceWithItsTotalAndFirstGrade) {
  database->AddItem(&Iron(), 1, 0, 999, 4);
  // Joins the entry above: 4 + 6 makes 10, and the grade stays 1 although this call passes 3.
  database->AddItem(&Iron(), 3, 0, 999, 6);

  ASSERT_EQ(database->items.size(), 1u);
  EXPECT_EQ(database->items[0], &Iron()) << "the held list refers to the catalogue object";
  EXPECT_EQ(Iron().amount, 10);
  EXPECT_EQ(Iron().grade, 1);
  EXPECT_EQ(database->GetAmountItem("iron ingot"), 10);
}

// A stored record may hold a material in several entries of any size; the held count and the
// record's own entry stop at the largest int instead of wrapping.
TEST_F(ItemDatabaseTest, HugeMaterialCountsAddUpToTheLargestIntNotANegativeOne) {
  database->AddItem(&Iron(), 0, 0, 999, INT_MAX);
  // Plain int addition would overflow here, which is undefined in C++, so the total has to be
  // capped.
  database->AddItem(&Iron(), 0, 0, 999, INT_MAX);
  EXPECT_EQ(Iron().amount, INT_MAX);
  EXPECT_EQ(database->GetAmountItem("iron ingot"), INT_MAX);

  // The saved record adds counts up in its own code, so it is checked separately, starting from an
  // empty list.
  record().item.clear();
  saves->AddItem(Iron(), INT_MAX, 0, 0);
  saves->AddItem(Iron(), INT_MAX, 0, 0);
  ASSERT_EQ(record().item.size(), 1u);
  EXPECT_EQ(record().item[0].itemAmount, INT_MAX);
}

TEST_F(ItemDatabaseTest, TakingAMaterialOutCountsDownAndAllOfItLeavesTheListAtOne) {
  database->AddItem(&Iron(), 0, 0, 999, 10);
  database->DeleteItem(&Iron(), 3, 2);
  EXPECT_EQ(database->GetAmountItem("iron ingot"), 7) << "grade is not looked at for materials";

  // Asking for 15 when 7 are left takes the iron off the list instead of going negative.
  database->DeleteItem(&Iron(), 15);
  EXPECT_FALSE(database->SearchItem(kIron));
  // The catalogue object goes back to 1, not 0. Adding 2 afterwards must give 2 and not 3, so a
  // new entry starts its count afresh.
  EXPECT_EQ(Iron().amount, 1);

  database->AddItem(&Iron(), 0, 0, 999, 2);
  EXPECT_EQ(database->GetAmountItem("iron ingot"), 2);
}

TEST_F(ItemDatabaseTest, PiecesAreHeldOncePerPieceAndRemovedEarliestFirstByGrade) {
  // Three swords of grades 0, 1 and 1, held as three entries that share one catalogue object.
  database->AddItem(&Sword(), 0, 1);
  database->AddItem(&Sword(), 1, 2);
  database->AddItem(&Sword(), 1, 3);
  ASSERT_EQ(database->items.size(), 3u);
  EXPECT_EQ(Sword().amount, 1);
  EXPECT_EQ(Sword().grade, 1) << "the shared definition carries the last piece's grade";

  database->DeleteItem(&Sword(), 1, 2);
  EXPECT_EQ(database->items.size(), 3u) << "no held sword has grade 2";
  database->DeleteItem(&Sword(), 1);
  EXPECT_EQ(database->items.size(), 2u);
  database->DeleteItem(&Sword(), 5, 1);
  // Asking for five removes the two that match. The list can only be empty if the call before took
  // the grade 0 sword and left both of grade 1.
  EXPECT_TRUE(database->items.empty());
}

TEST_F(ItemDatabaseTest, HeldCountsAreForMaterialsOnly) {
  database->AddItem(&Sword(), 0);
  // Counts by name cover materials only, so a held sword gives 0 even though the lookup by name on
  // the next line finds it.
  EXPECT_EQ(database->GetAmountItem("copper shortsword"), 0);
  EXPECT_EQ(database->GetItemByName("copper shortsword"), &Sword());
  EXPECT_EQ(database->GetItem(&Sword()), &Sword());
  EXPECT_EQ(database->GetItem(&Shield()), nullptr);
  EXPECT_EQ(database->Get(0), &Sword());
  EXPECT_EQ(database->Get(1), nullptr);
}

TEST_F(ItemDatabaseTest, EnchantingMarksTheFirstHeldPieceOfThatGrade) {
  database->AddItem(&Sword(), 2, 0);
  // No held piece matches the grade, so the call must change nothing.
  database->SetEnchant(&Sword(), 1, 4);
  EXPECT_EQ(Sword().enchantment, 0) << "no held sword has grade 1";
  database->SetEnchant(&Sword(), 2, 4);
  EXPECT_EQ(Sword().enchantment, 4);
}

TEST_F(ItemDatabaseTest, LookupsSearchMaterialsThenWeaponsThenArmour) {
  // The sort tells which of the two entries with id 500 came back; the material wins because that
  // list is searched first.
  EXPECT_EQ(database->GetByItemID(500)->sort, "Material") << "500 is both a material and a weapon";
  EXPECT_EQ(database->GetByItemID(kShield), &Shield());
  EXPECT_EQ(database->GetByItemID(9999), nullptr);
  EXPECT_EQ(database->GetMaterialByItemName("copper round shield"), &Shield());
  EXPECT_EQ(database->GetMaterialByItemName("Iron Ingot"), nullptr) << "names match exactly";
  EXPECT_EQ(database->GetMaterialNameByItemName("iron ingot"), "iron ingot.explanation");
  EXPECT_EQ(database->GetMaterialNameByItemName("copper shortsword"), std::nullopt)
      << "only the material list is searched";
}

TEST_F(ItemDatabaseTest, RandomMaterialsAreSellableAndRarerThanCommonButNotLegendary) {
  const std::set<int> drawn = Draws(true, false);
  EXPECT_TRUE(drawn.contains(3)) << "the sellable uncommon material is always a candidate";
  for (const int id : drawn) {
    const MA_Item& item = *database->GetByItemID(id);
    EXPECT_TRUE(item.isSellable) << item.itemName;
    EXPECT_TRUE(item.Quality == ItemQuality::Uncommon || item.Quality == ItemQuality::Rare ||
                item.Quality == ItemQuality::Epic)
        << item.itemName;
  }
}

TEST_F(ItemDatabaseTest, RandomPoorOrCommonMaterialsNeverGoAboveCommon) {
  const std::set<int> drawn = Draws(true, true);
  // The exact comparison works both ways: it fails on a draw above Common and on a candidate that
  // never comes up.
  EXPECT_EQ(drawn, (std::set<int>{kIron, 1, 500}));
}

TEST_F(ItemDatabaseTest, RandomPiecesAreBelowThePlayersLevel) {
  record().level = 2;
  // The level must be strictly below the player's, so level 2 draws from level 1 only and level 1
  // has nothing to draw.
  EXPECT_EQ(Draws(false, false), (std::set<int>{kSword, kShield}))
      << "pieces of level 2 are not drawn at level 2";
  record().level = 1;
  EXPECT_EQ(database->GetRandomItem(false), nullptr) << "nothing lies below level 1";
}

// Pairs a skill with a weapon whose appearance in the draws shows that the skill has opened its
// rarity.
struct RarityCase {
  int skill;
  int piece;  // the level-2 weapon of the rarity that skill opens
};

class RandomRarityTest : public ItemDatabaseTest,
                         public ::testing::WithParamInterface<RarityCase> {};

TEST_P(RandomRarityTest, ARarityAboveCommonNeedsItsSkillAtTheLimit) {
  const RarityCase rarity = GetParam();
  // Level 3 lets the level-2 weapons through the level check, so that the skill alone decides.
  record().level = 3;
  // The skill window's rows: skill k takes k + 3 points.
  auto* skills = game->gameObject().AddComponent<SkillManager>();
  for (int k = 0; k < SkillManager::kSkills; ++k) {
    auto* row = game->gameObject().AddComponent<SkillSlot>();
    // The limits differ from row to row, so reading the wrong skill's row would show up as a wrong
    // answer.
    row->limitSkillPoint = k + 3;
    skills->skillSlots.push_back(row);
  }
  game->skillManager = skills;
  EXPECT_FALSE(Draws(false, false).contains(rarity.piece)) << "no skill at its limit";

  // Skill 2, for example, has a limit of 5: 4 points keep weapon 103 out of the draws and 5 points
  // let it in.
  record().skillSet[static_cast<std::size_t>(rarity.skill)] = rarity.skill + 2;
  EXPECT_FALSE(Draws(false, false).contains(rarity.piece)) << "one point short of the limit";

  record().skillSet[static_cast<std::size_t>(rarity.skill)] = rarity.skill + 3;
  EXPECT_TRUE(Draws(false, false).contains(rarity.piece));
}

INSTANTIATE_TEST_SUITE_P(Rarities, RandomRarityTest,
                         ::testing::Values(RarityCase{2, 103}, RarityCase{4, 104},
                                           RarityCase{7, 105}, RarityCase{9, 106}));

TEST_F(ItemDatabaseTest, WithoutARandomSourceNothingIsDrawn) {
  database->services.random = nullptr;
  EXPECT_EQ(database->GetRandomItem(true), nullptr);
}

TEST_F(ItemDatabaseTest, LevelMatchUsesTheMercenaryBonusOnlyForMercenaries) {
  record().level = 2;
  // This entry has level 2. Without an expedition manager the bonus counts as zero, so the
  // mercenary match still compares 2 with 2.
  EXPECT_TRUE(database->MatchLevelItem(catalogue.itemLists[0], true))
      << "no bonus while the scene has no expeditions";
  record().level = 1;
  auto* adventure = game->gameObject().AddComponent<AdventureManager>();
  adventure->howManyByLevelPlus = 1;
  game->adventureManager = adventure;
  // An entry above the level matches only through the bonus: 1 + 1 reaches level 2.
  EXPECT_TRUE(database->MatchLevelItem(catalogue.itemLists[0]));
  EXPECT_FALSE(database->MatchLevelItem(catalogue.itemLists[2]));
  EXPECT_TRUE(database->MatchLevelItem(catalogue.itemLists[0], true)) << "level 2 with the bonus";
  record().level = 5;
  // The level has to be equal, not merely high enough, so level 5 does not match an entry of level
  // 2.
  EXPECT_FALSE(database->MatchLevelItem(catalogue.itemLists[0], true));
  record().level = INT_MAX;  // a record from outside: the bonus does not wrap to a low level
  EXPECT_FALSE(database->MatchLevelItem(catalogue.itemLists[0], true));
}

TEST_F(ItemDatabaseTest, SlotsOfTheLevelStartAtTheFirstFreeSlot) {
  ItemSlotManager& held = AddSlot("Held", {0, 0, 50, 50});
  ItemSlotManager& free = AddSlot("Free", {60, 0, 50, 50});
  ItemSlotManager& spare = AddSlot("Spare", {120, 0, 50, 50});
  held.Assign(&Iron(), 3);
  // Both empty slots start hidden, so it can be seen which ones the call turns on.
  free.gameObject().SetActive(false);
  spare.gameObject().SetActive(false);
  record().level = 2;
  const std::vector<ItemSlotManager*> slots = {&held, &free, &spare};

  database->SetSlotMatchLevel(slots, catalogue.itemLists[0]);

  EXPECT_EQ(held.GetInfo(), &Iron());
  EXPECT_TRUE(free.gameObject().activeSelf());
  EXPECT_EQ(free.GetInfo()->ID, 220);
  // One entry matches level 2, so a single slot is filled and the spare one stays hidden.
  EXPECT_FALSE(spare.gameObject().activeSelf());
}

TEST_F(ItemDatabaseTest, SlotsOfTheLevelAllFilledStartAtSlotZeroAndAssignNothing) {
  ItemSlotManager& first = AddSlot("First", {0, 0, 50, 50});
  ItemSlotManager& second = AddSlot("Second", {60, 0, 50, 50});
  first.Assign(&Iron(), 3);
  second.Assign(&Sword());
  // Hidden although it is filled, so that the call showing it again can be observed.
  first.gameObject().SetActive(false);
  record().level = 1;
  const std::vector<ItemSlotManager*> slots = {&first, &second};

  database->SetSlotMatchLevel(slots, catalogue.itemLists[0]);

  EXPECT_TRUE(first.gameObject().activeSelf()) << "the one level-1 entry shows slot 0";
  // With no free slot the search falls back to index 0. That slot is shown, but the iron in it
  // must not be overwritten.
  EXPECT_EQ(first.GetInfo(), &Iron());
  EXPECT_EQ(second.GetInfo(), &Sword());
}

}  // namespace
}  // namespace anvil::items_test
