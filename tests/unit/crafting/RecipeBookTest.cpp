/*
 * Checks which recipes the smith's book shows. A button id picks the weapon or armour list and an
 * equipment type, and the list is then filtered by type, by smith level and by rarity. Rarities
 * above Common depend on a skill at its limit, which the tests supply as a function instead of a
 * player record.
 */
#include "crafting/RecipeBook.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "items/catalogue/MA_ItemList.h"

namespace anvil {
namespace {

TEST(RecipeBookTest, EachKindButtonReadsItsListAndKind) {
  struct Case {
    int id;
    bool weapons;
    EquipmentType type;
  };
  // The ids sampled from 1 to 9 read the weapon list and those from 11 to 16 the armour list; 10
  // falls between the two and has no kind.
  for (const Case& c :
       {Case{1, true, EquipmentType::Weapon_Sword}, Case{4, true, EquipmentType::Weapon_Hammer},
        Case{5, true, EquipmentType::Weapon_Dagger}, Case{6, true, EquipmentType::Weapon_Bow},
        Case{9, true, EquipmentType::Weapon_Staff}, Case{11, false, EquipmentType::Armor_Chest},
        Case{14, false, EquipmentType::Armor_Bracers},
        Case{16, false, EquipmentType::Armor_Shield}}) {
    const auto kind = RecipeBook::KindOf(c.id);
    ASSERT_TRUE(kind) << c.id;
    EXPECT_EQ(kind->weapons, c.weapons) << c.id;
    EXPECT_EQ(kind->type, c.type) << c.id;
  }
  for (const int none : {0, 10, 17, -1}) EXPECT_FALSE(RecipeBook::KindOf(none)) << none;
  const std::vector<int>& buttons = RecipeBook::KindButtons();
  // A set drops repeats, so equal sizes mean that no id appears twice among the buttons.
  EXPECT_EQ(std::set<int>(buttons.begin(), buttons.end()).size(), buttons.size());
  for (const int id : buttons) EXPECT_TRUE(RecipeBook::KindOf(id)) << id;
}

// A small list of swords and one axe at several levels and rarities.
class RecipeListTest : public ::testing::Test {
 protected:
  // Swords 3 and 4 differ only in smith level, 5 against 6, to catch an off-by-one at the level
  // limit. The axe must stay out of the sword results below.
  RecipeListTest() {
    Add(1, EquipmentType::Weapon_Sword, 1, ItemQuality::Poor);
    Add(2, EquipmentType::Weapon_Axe, 1, ItemQuality::Poor);
    Add(3, EquipmentType::Weapon_Sword, 5, ItemQuality::Common);
    Add(4, EquipmentType::Weapon_Sword, 6, ItemQuality::Common);
    Add(5, EquipmentType::Weapon_Sword, 3, ItemQuality::Uncommon);
    Add(6, EquipmentType::Weapon_Sword, 2, ItemQuality::Rare);
    Add(7, EquipmentType::Weapon_Sword, 1, ItemQuality::Legendary);
  }

  void Add(int id, EquipmentType type, int level, ItemQuality quality) {
    MA_Item item;
    item.ID = id;
    item.EquipType = type;
    item.smithLevel = level;
    item.Quality = quality;
    list.itemList.push_back(item);
  }

  // Collects the ids in the order the book returns them, so the comparisons below check the order
  // as well. A skill counts as at its limit when it is in the given set.
  std::vector<int> SwordsAt(int level, const std::set<int>& skillsAtLimit) {
    std::vector<int> ids;
    for (const MA_Item* item : RecipeBook::Recipes(
             list, EquipmentType::Weapon_Sword, level,
             [&skillsAtLimit](int skill) { return skillsAtLimit.contains(skill); })) {
      ids.push_back(item->ID);
    }
    return ids;
  }

  MA_ItemList list;
};

TEST_F(RecipeListTest, TheLevelIncludesItsOwnRecipesAndTheSkillsOpenRarities) {
  EXPECT_EQ(SwordsAt(5, {}), (std::vector<int>{1, 3})) << "level 5 shows smith level 5";
  EXPECT_EQ(SwordsAt(4, {}), (std::vector<int>{1}));
  // Uncommon waits for skill 2 at its limit, whatever the level; Rare for skill 4.
  EXPECT_EQ(SwordsAt(5, {2}), (std::vector<int>{1, 3, 5}));
  // Level 6 adds sword 4, skill 2 opens 5 and skill 4 opens 6. Sword 7 stays out despite its level
  // of 1, because skill 9 is not at its limit.
  EXPECT_EQ(SwordsAt(6, {2, 4}), (std::vector<int>{1, 3, 4, 5, 6}));
  EXPECT_EQ(SwordsAt(1, {9}), (std::vector<int>{1, 7}));
  // Skills open rarities but never lift the level: with all four at their limits, level 0 still
  // shows nothing.
  EXPECT_TRUE(SwordsAt(0, {2, 4, 7, 9}).empty());
}

TEST(RecipeBookTest, RaritiesNeedTheirSkillAtItsLimit) {
  struct Case {
    ItemQuality quality;
    int skill;  // -1: open without any skill
  };
  for (const Case& c :
       {Case{ItemQuality::Poor, -1}, Case{ItemQuality::Common, -1}, Case{ItemQuality::Uncommon, 2},
        Case{ItemQuality::Rare, 4}, Case{ItemQuality::Epic, 7}, Case{ItemQuality::Legendary, 9}}) {
    const int quality = static_cast<int>(c.quality);
    EXPECT_EQ(RecipeBook::RarityAllowed(c.quality, [](int) { return false; }), c.skill < 0)
        << quality;
    // Passing no function at all must act like one that answers no for each skill, leaving just
    // Poor and Common open.
    EXPECT_EQ(RecipeBook::RarityAllowed(c.quality, {}), c.skill < 0) << quality;
    if (c.skill < 0) continue;
    EXPECT_TRUE(RecipeBook::RarityAllowed(c.quality, [&c](int skill) { return skill == c.skill; }))
        << quality;
    // Every other skill at its limit opens nothing.
    EXPECT_FALSE(RecipeBook::RarityAllowed(c.quality, [&c](int skill) { return skill != c.skill; }))
        << quality;
  }
}

}  // namespace
}  // namespace anvil
