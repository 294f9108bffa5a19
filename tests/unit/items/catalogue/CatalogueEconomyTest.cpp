/*
 * Checks that the shipped catalogue works as an economy: pieces can be made at a profit, their
 * materials can be found, monsters drop useful things and can be beaten. The tests read the
 * shipped lists and compare entries with one another, so a failure usually points to content and
 * not to code. Most checks use EXPECT inside loops, so one run names all the entries that break a
 * rule.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "tests/unit/items/catalogue/ShippedCatalogue.h"

namespace anvil {
namespace {

using testing::RecipeOf;
using testing::ShippedEquipment;
using testing::ShippedList;
using testing::ShippedMaterial;

// The most that the materials of one simple first-level piece may cost, so that a new player can
// afford any of them.
constexpr int kStartingMoney = 500;

// What an order for the piece offers: its value with the default 30 % mark-up.
int OrderPrice(const MA_Item& item) {
  // Rounds down to whole money: a sellValue of 125 gives 162.5 and so 162.
  return static_cast<int>(std::floor((30 * 0.01F + 1.0F) * static_cast<float>(item.sellValue)));
}

// Materials a player can come by: the vendor's, every monster drop, the ingots and formed
// parts of any obtainable ore, and the wood and branches of any obtainable tree.
std::set<std::string> ObtainableMaterials() {
  // Works in two stages. Traded and dropped materials go in first, because the ore and tree steps
  // below ask whether their source is already in the set.
  std::set<std::string> obtainable;
  for (const auto& m : ShippedList(MA_ItemListsManager::kMaterialList).itemList) {
    if (m.isTradable) obtainable.insert(m.itemName);
  }
  for (const auto& monster : ShippedList(MA_ItemListsManager::kMonsterList).itemList) {
    // Lines are numbered from 1 to kLineCount inclusive. A line with amount 0 yields nothing and
    // is skipped.
    for (int line = 1; line <= Stats::kLineCount; ++line) {
      if (monster.itemStats.MaterialAmount(line) > 0)
        obtainable.insert(monster.itemStats.MaterialName(line));
    }
  }
  const auto& materials = ShippedList(MA_ItemListsManager::kMaterialList);
  // An ore is tied to its products by tint: if ore 18 is obtainable, the ingots and parts with the
  // same tint join the set. An ore that is absent or out of reach adds nothing.
  for (std::int32_t ore = 18; ore <= 26; ++ore) {
    const auto* oreItem = materials.FindByID(ore);
    if (oreItem == nullptr || !obtainable.contains(oreItem->itemName)) continue;
    for (const auto& m : materials.itemList) {
      if ((m.category == "ingot" || m.category == "part") && m.tint == oreItem->tint)
        obtainable.insert(m.itemName);
    }
  }
  // Maps the ID of a tree to the ID of its wood. Item 46 is shared, so any one of the three trees
  // is enough to bring it in.
  const std::map<std::int32_t, std::int32_t> woodOfTree = {{47, 307}, {49, 354}, {50, 355}};
  for (const auto& [tree, wood] : woodOfTree) {
    if (obtainable.contains(materials.FindByID(tree)->itemName)) {
      obtainable.insert(materials.FindByID(wood)->itemName);
      obtainable.insert(materials.FindByID(46)->itemName);
    }
  }
  return obtainable;
}

// Adds up buyValue times amount over the recipe. With made-up prices, three ingots at 12 and one
// hide at 20 cost 56; a sellValue of 44 offers 57 and passes, while 43 offers 55 and fails. Equal
// cost and price also fail, since there must be a profit.
TEST(CatalogueEconomy, EveryFirstLevelPlainPieceCanBeBoughtAtTheVendorAtAProfit) {
  int firstLevelPieces = 0;
  for (const auto* piece : ShippedEquipment()) {
    if (piece->smithLevel != 1 || piece->Quality > ItemQuality::Common) continue;
    ++firstLevelPieces;
    int cost = 0;
    for (const auto& line : RecipeOf(*piece)) {
      const auto* material = ShippedMaterial(line.material);
      // An ASSERT, because the next lines dereference the material; an unknown name ends the test
      // here.
      ASSERT_NE(material, nullptr) << piece->itemName;
      EXPECT_TRUE(material->isTradable) << piece->itemName << " needs " << line.material;
      cost += material->buyValue * line.amount;
    }
    EXPECT_LT(cost, OrderPrice(*piece)) << piece->itemName;
    EXPECT_LE(cost, kStartingMoney) << piece->itemName;
  }
  // Without this, a catalogue with no matching pieces would pass by skipping the whole loop. It
  // counts pieces, not kinds; the kinds are checked in the rarity test further down.
  EXPECT_GE(firstLevelPieces, 15) << "every workstation kind needs a first-level piece";
}

TEST(CatalogueEconomy, EveryRecipeMaterialCanBeObtained) {
  const auto obtainable = ObtainableMaterials();
  for (const auto* piece : ShippedEquipment()) {
    for (const auto& line : RecipeOf(*piece)) {
      EXPECT_TRUE(obtainable.contains(line.material))
          << piece->itemName << " needs " << line.material;
    }
  }
}

// Monsters keep their drops in the same numbered material lines that pieces use for recipes. Each
// line must name a known material with a drop rate and an amount above zero, so a blank line is an
// error here.
TEST(CatalogueEconomy, EveryMonsterDropsFiveMaterialsThatCanDrop) {
  for (const auto& monster : ShippedList(MA_ItemListsManager::kMonsterList).itemList) {
    for (int line = 1; line <= Stats::kLineCount; ++line) {
      const auto* material = ShippedMaterial(monster.itemStats.MaterialName(line));
      ASSERT_NE(material, nullptr) << monster.itemName << " line " << line;
      EXPECT_EQ(material->sort, "Material");
      EXPECT_GT(material->dropRate, 0.0F) << monster.itemName << " drops " << material->itemName;
      EXPECT_GT(monster.itemStats.MaterialAmount(line), 0) << monster.itemName;
    }
  }
}

// The reverse of the obtainable check: first gathers what recipes ask for, then looks for parts
// that nobody needs.
TEST(CatalogueEconomy, EveryFormedPartHasARecipeThatNeedsIt) {
  std::set<std::string> needed;
  for (const auto* piece : ShippedEquipment()) {
    for (const auto& line : RecipeOf(*piece)) needed.insert(line.material);
  }
  for (const auto& m : ShippedList(MA_ItemListsManager::kMaterialList).itemList) {
    if (m.category == "part") {
      EXPECT_TRUE(needed.contains(m.itemName)) << m.itemName << " is hammered for nothing";
    }
  }
}

// Visits each pair in both orders, and the level test picks the order in which low is the lower
// one. A level 1 Common piece must be worth less than a level 2 Common one, but a level 1 Rare
// against a level 2 Common is left open, as rarity may outweigh level.
TEST(CatalogueEconomy, ValueRisesWithLevelAndRarityWithinAKind) {
  const auto pieces = ShippedEquipment();
  for (const auto* low : pieces) {
    for (const auto* high : pieces) {
      if (low->EquipType == high->EquipType && low->smithLevel < high->smithLevel &&
          low->Quality <= high->Quality) {
        EXPECT_LT(low->sellValue, high->sellValue) << low->itemName << " vs " << high->itemName;
      }
    }
  }
}

TEST(CatalogueEconomy, EveryWorkstationKindSpansAllRaritiesFromLevelOne) {
  std::map<EquipmentType, std::set<ItemQuality>> rarities;
  std::map<EquipmentType, int> lowestLevel;
  for (const auto* piece : ShippedEquipment()) {
    rarities[piece->EquipType].insert(piece->Quality);
    // emplace leaves an existing entry alone and reports fresh as false; then the smaller of the
    // two levels is kept.
    auto [level, fresh] = lowestLevel.emplace(piece->EquipType, piece->smithLevel);
    if (!fresh) level->second = std::min(level->second, piece->smithLevel);
  }
  EXPECT_EQ(rarities.size(), 15U);
  for (const auto& [kind, found] : rarities) {
    EXPECT_EQ(found.size(), 6U) << ToString(kind);
    EXPECT_EQ(lowestLevel[kind], 1) << ToString(kind);
  }
}

// A party of three hired around the monster's level should be able to win: the verdict
// "Possible" needs attack + defence above the monster's strength.
TEST(CatalogueEconomy, EveryMonsterFallsToThreeMercenariesNearItsLevel) {
  const auto& mercenaries = ShippedList(MA_ItemListsManager::kMercenaryList).itemList;
  std::set<MercenaryClass> classes;
  for (const auto& m : mercenaries) classes.insert(m.mercenaryClass);
  EXPECT_EQ(classes.size(), 9U);
  for (const auto& monster : ShippedList(MA_ItemListsManager::kMonsterList).itemList) {
    std::vector<int> strengths;
    for (const auto& m : mercenaries) {
      // Mercenaries up to two levels above the monster count, so a level 3 monster may be met by
      // hirelings of level 5.
      if (m.smithLevel <= monster.smithLevel + 2)
        strengths.push_back(m.itemStats.damage + m.itemStats.armor);
    }
    // Sorting through reverse iterators puts the strongest first. Strengths 4, 9, 7 and 6 give a
    // party of 9 + 7 + 6 = 22, which beats a monster of 21 but not one of 22.
    std::sort(strengths.rbegin(), strengths.rend());
    int party = 0;
    // Takes fewer than three when fewer qualify; with none the party is 0 and the check below
    // fails for any monster with a strength of zero or more.
    for (std::size_t i = 0; i < std::min<std::size_t>(3, strengths.size()); ++i)
      party += strengths[i];
    EXPECT_GE(party - monster.itemStats.damage, 1) << monster.itemName;
  }
}

}  // namespace
}  // namespace anvil
