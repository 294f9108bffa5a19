/*
 * Pins the number rules of sending mercenaries out and of hiring them. The first two tests call
 * static functions with plain numbers: a verdict from attack, defence and strength, and a monster
 * ID from area and difficulty. The price test needs a small scene, where it puts a mercenary in a
 * slot, calls SyncSlotInfo with a seeded source and reads the rolled price back from the slot
 * manager.
 */
#include <gtest/gtest.h>

#include <set>

#include "adventure/AdventureManager.h"
#include "adventure/HireMercenaryManager.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"
#include "platform/random/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Text.h"

namespace anvil {
namespace {

using Verdict = AdventureManager::Verdict;

TEST(ExpeditionVerdictTest, BeatsTheMonsterByOneOrHasAChanceOrNone) {
  struct Case {
    int attack, defence, strength;
    Verdict verdict;
  };
  // The rows fit a comparison of attack with what defence leaves of the strength. With strength 15
  // and defence 6 that is 9, which 10 beats; with defence 5 it is 10, so 9 and 10 only have a
  // chance.
  const Case cases[] = {
      {0, 0, 0, Verdict::Impossible},  // nobody against the weakest
      {0, 0, 486, Verdict::Impossible}, {10, 6, 15, Verdict::Possible},  // ahead by exactly one
      {10, 5, 15, Verdict::NotSure},    // level: 0.85 × 10 = 8.5 is below 10
      {8, 5, 15, Verdict::Impossible},  // 8.5 is not below 8
      {9, 5, 15, Verdict::NotSure},     {0, 20, 15, Verdict::Possible},  // defence alone
      {1, 15, 16, Verdict::NotSure},  // nothing left of the strength: any attack may do
      {0, 15, 15, Verdict::Impossible},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.attack << " " << c.defence << " " << c.strength);
    EXPECT_EQ(AdventureManager::Judge(c.attack, c.defence, c.strength), c.verdict);
  }
  EXPECT_STREQ(AdventureManager::VerdictKey(Verdict::Possible), "Possible");
  EXPECT_STREQ(AdventureManager::VerdictKey(Verdict::NotSure), "Not sure");
  EXPECT_STREQ(AdventureManager::VerdictKey(Verdict::Impossible), "Impossible");
}

TEST(ExpeditionAreasTest, EveryMonsterHasOnePlaceAndNothingLiesOffTheMap) {
  std::set<int> seen;
  for (int area = 1; area <= AdventureManager::kAreas; ++area) {
    for (int d = 0; d < AdventureManager::kDifficulties; ++d) {
      EXPECT_TRUE(seen.insert(AdventureManager::AreaMonsterID(area, d)).second) << area << d;
    }
  }
  // No place repeated an ID above, so this equality also fixes the number of places at 35. A place
  // inside the map that gave 0 would show up here as an extra element.
  EXPECT_EQ(seen,
            (std::set<int>{1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                           19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
  EXPECT_EQ(AdventureManager::AreaMonsterID(4, 1), 35);
  EXPECT_EQ(AdventureManager::AreaMonsterID(7, 4), 2);
  // Areas count from 1 and difficulties from 0, so these pairs lie just outside each end.
  for (const auto& [area, d] :
       {std::pair{0, 0}, std::pair{8, 0}, std::pair{1, -1}, std::pair{1, 5}}) {
    EXPECT_EQ(AdventureManager::AreaMonsterID(area, d), 0) << area << " " << d;
  }
}

// A hire row on a scene of its own, rolling prices with seeded sources.
TEST(HirePriceTest, StaysWithinLevelCubedAndItsRatioAndShowsInCoins) {
  // Declared before the scene that is built on it, so it is destroyed after it.
  Engine engine;
  Scene scene(engine, "Hire");
  GameObject* row = scene.CreateObject("Row");
  auto* hire = row->AddComponent<HireMercenaryManager>();
  hire->slotManager = scene.CreateObject("Slot")->AddComponent<ItemSlotManager>();
  hire->gold = row->AddComponent<Text>();
  hire->bronze = scene.CreateObject("Bronze")->AddComponent<Text>();
  MA_Item mercenary;
  mercenary.sort = "Mercenary";
  struct Case {
    int level;
    float ratio;
    int lowest, highest;
  };
  // The bounds are the level cubed and that times the ratio: 20 gives 8000 and 8000 × 1.5 = 12000.
  // Level 1 allows 1 to 1.5, which leaves 1 as the only whole price.
  for (const Case c : {Case{1, 1.5f, 1, 1}, Case{10, 1.5f, 1000, 1500}, Case{20, 1.5f, 8000, 12000},
                       Case{39, 1.0f, 59319, 59319}}) {
    SCOPED_TRACE(c.level);
    mercenary.smithLevel = c.level;
    hire->slotManager->Assign(&mercenary);
    std::set<int> prices;
    for (unsigned seed = 1; seed <= 200; ++seed) {
      Random random(seed);
      hire->SyncSlotInfo(c.ratio, &random);
      const int price = hire->slotManager->mercenaryPrice;
      ASSERT_GE(price, c.lowest);
      ASSERT_LE(price, c.highest);
      prices.insert(price);
    }
    // Where both bounds agree there is just one legal price, so spread is asked for only in the
    // other cases.
    if (c.highest > c.lowest) {
      EXPECT_GT(prices.size(), 50u) << "the price is rolled";
    }
  }
  // 123456 splits as 1 × 100000 + 23 × 1000 + 456: a thousand bronze make one silver and a hundred
  // silver one gold.
  hire->TransCurrency(123456);
  EXPECT_EQ(hire->price_Gold, 1);
  EXPECT_EQ(hire->price_Sliver, 23);
  EXPECT_EQ(hire->price_Bronze, 456);
  EXPECT_EQ(hire->gold->text(), "1");
  EXPECT_EQ(hire->bronze->text(), "456");
}

}  // namespace
}  // namespace anvil
