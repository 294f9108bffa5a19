/*
 * Checks how an enchanting attempt is priced, how likely it is and which quest a success
 * completes, all looked up by the piece's current level. The first tests pass tables in directly
 * to reach the fallbacks; the last reads the shipped content and checks its size and its trend
 * from level to level.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "crafting/EnchantManager.h"
#include "platform/content/ContentReader.h"
#include "scenes/values/EnchantingValues.h"

namespace anvil {
namespace {

// The tables the shop ships: one entry per level from +0 to +12.
const std::vector<int> kChances = {100, 90, 80, 70, 60, 50, 40, 30, 25, 20, 15, 10, 5};
// Indexed by current level like the chances above, so an attempt at +5 costs 3 scrolls.
const std::vector<int> kScrolls = {1, 1, 2, 2, 3, 3, 4, 5, 6, 7, 8, 10, 12};

TEST(EnchantRulesTest, ChanceAndScrollsComeFromTheTablesAndFallBackPastThem) {
  struct Case {
    std::vector<int> chances;
    std::vector<int> scrolls;
    int level;
    int chance;
    int price;
  };
  // A level without an entry gives chance 1 and price 300. The two tables fall back separately:
  // with two chances and one price, level 1 still finds chance 50 but pays 300.
  for (const Case& c :
       {Case{kChances, kScrolls, 0, 100, 1}, Case{kChances, kScrolls, 5, 50, 3},
        Case{kChances, kScrolls, 12, 5, 12},
        // Beyond the tables' last level.
        Case{kChances, kScrolls, 13, 1, 300}, Case{kChances, kScrolls, 40, 1, 300},
        // A level no piece should have.
        Case{kChances, kScrolls, -1, 1, 300},
        // Tables shorter than the levels: the missing entries fall back.
        Case{{60, 50}, {2}, 1, 50, 300}, Case{{60, 50}, {2}, 2, 1, 300}, Case{{}, {}, 0, 1, 300}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(EnchantManager::ChanceFor(c.chances, c.level), c.chance);
    EXPECT_EQ(EnchantManager::ScrollsFor(c.scrolls, c.level), c.price);
  }
}

// The quest number is the level before the attempt plus 11, so 1 gives 12 and 11 gives 22; outside
// 1 to 11 there is none.
TEST(EnchantRulesTest, ASuccessFromPlusOneToPlusElevenCompletesTheQuestOfItsNewLevel) {
  EXPECT_EQ(EnchantManager::QuestFor(0), std::nullopt) << "+0 to +1 completes none";
  EXPECT_EQ(EnchantManager::QuestFor(1), 12);
  EXPECT_EQ(EnchantManager::QuestFor(6), 17);
  EXPECT_EQ(EnchantManager::QuestFor(11), 22);
  EXPECT_EQ(EnchantManager::QuestFor(12), std::nullopt) << "beyond +12 completes none";
  EXPECT_EQ(EnchantManager::QuestFor(-3), std::nullopt);
}

TEST(EnchantRulesTest, TheShippedTablesCoverEveryLevelAndKeepTheirPromise) {
  const Result<EnchantingValues> values = EnchantingValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  // Both sizes are asserted before the loop, which indexes the tables up to the last level and
  // would read past a shorter one.
  ASSERT_EQ(values->chanceProbability.size(), EnchantingValues::kLevels);
  ASSERT_EQ(values->scrollPrice.size(), EnchantingValues::kLevels);
  // Starts at 1 because each level is compared with the one below it; equal neighbours pass.
  for (std::size_t level = 1; level < EnchantingValues::kLevels; ++level) {
    SCOPED_TRACE(level);
    EXPECT_LE(values->chanceProbability[level], values->chanceProbability[level - 1])
        << "a higher level is never likelier";
    EXPECT_GE(values->scrollPrice[level], values->scrollPrice[level - 1])
        << "a higher level never costs fewer scrolls";
  }
}

}  // namespace
}  // namespace anvil
