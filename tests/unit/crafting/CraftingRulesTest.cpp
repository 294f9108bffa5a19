/*
 * Pins the small numeric rules of the forge: heating and cooling metal, turning ore into ingots
 * and ingots into parts, and the sweep and hit window of the axe marker. The rules are called
 * directly with plain numbers, without a scene. One test goes further and plays a steady tapper
 * against the shipped furnace values, so a change to that content can fail here too.
 */
#include <gtest/gtest.h>

#include "crafting/AxeMarker.h"
#include "crafting/Forge_Blow.h"
#include "crafting/HeatRule.h"
#include "crafting/ShapeTable.h"
#include "scenes/values/ForgeValues.h"

namespace anvil {
namespace {

TEST(HeatRuleTest, TapsAddCoolingTakesAndTheBarKeepsTheHeat) {
  // In order: heat added by a tap, heat lost by a cooling step, the line from which heat is held,
  // and the top of the bar.
  const HeatRule rule{0.05f, 0.03f, 0.95f, 1.0f};
  EXPECT_NEAR(rule.AfterTap(0.0f, 0.0f), 0.05f, 1e-6f);
  EXPECT_NEAR(rule.AfterTap(0.0f, 0.04f), 0.09f, 1e-6f) << "the bellows skill adds to each tap";
  // 0.99 + 0.05 would pass the top, so the result is cut to exactly 1; the next line cuts 0.01 -
  // 0.03 to 0 in the same way.
  EXPECT_EQ(rule.AfterTap(0.99f, 0.0f), 1.0f);
  EXPECT_EQ(rule.AfterCooling(0.01f), 0.0f);
  struct Case {
    float heat;
    bool cools;
  };
  // Cooling applies strictly between nothing and the holding line: 0 has no heat to lose, and 0.95
  // itself already holds.
  for (const Case c : {Case{0.0f, false}, Case{0.5f, true}, Case{0.9499f, true}, Case{0.95f, false},
                       Case{1.0f, false}}) {
    EXPECT_EQ(rule.Cools(c.heat), c.cools) << c.heat;
  }
  EXPECT_FALSE(rule.Melts(0.99f));
  EXPECT_TRUE(rule.Melts(1.0f));
  const HeatRule tall{0.05f, 0.03f, 0.95f, 2.0f};
  EXPECT_FALSE(tall.Melts(1.0f)) << "the top of the bar melts, whatever its range";
  EXPECT_EQ(tall.AfterTap(1.98f, 0.0f), 2.0f);
}

// A smith tapping at an even pace against the shipped furnace: seconds until the metal melts,
// or -1 when it has not within two minutes. The fire cools a step at the tap that finds it
// idle and every interval after, until the heat is nothing or at the holding line.
float SecondsToMelt(const ForgeValues::Furnace& furnace, float tapsPerSecond) {
  const HeatRule rule{furnace.touchPoint, furnace.dropPoint, furnace.limitSlideValue, 1.0f};
  const double tapEvery = 1.0 / tapsPerSecond;
  float heat = 0.0f;
  bool cooling = false;
  double nextCooling = 0.0;
  double nextTap = 0.0;
  while (nextTap < 120.0) {
    // Cooling steps due by the time of the next tap run first, one per pass, so the tap adds to
    // what they left. Once the heat no longer cools the flag drops, and a later tap can start the
    // cooling again.
    if (cooling && nextCooling <= nextTap) {
      if (rule.Cools(heat)) {
        heat = rule.AfterCooling(heat);
        nextCooling += furnace.coolingInterval;
      } else {
        cooling = false;
      }
      continue;
    }
    heat = rule.AfterTap(heat, 0.0f);
    if (rule.Melts(heat)) return static_cast<float>(nextTap);
    // A tap on an idle fire pays its first cooling step at once, so it gains only the tap minus
    // the drop. Later steps are timed from this tap.
    if (!cooling && rule.Cools(heat)) {
      heat = rule.AfterCooling(heat);
      cooling = true;
      nextCooling = nextTap + furnace.coolingInterval;
    }
    nextTap += tapEvery;
  }
  return -1.0f;
}

TEST(HeatRuleTest, TheShippedFurnaceMeltsForThreeTapsASecondAndNotForOne) {
  const Result<ForgeValues> values = ForgeValues::Read(ANVILHEART_DEFAULT_CONTENT_DIR);
  ASSERT_TRUE(values.ok()) << values.error();
  const float three = SecondsToMelt(values->furnace, 3.0f);
  // Needed beside the upper bound, because the -1 for metal that never melted would also be below
  // 15.
  EXPECT_GT(three, 0.0f);
  EXPECT_LT(three, 15.0f);
  EXPECT_LT(SecondsToMelt(values->furnace, 1.0f), 0.0f);
}

TEST(ForgeBlowTest, EachOreMeltsIntoItsIngot) {
  EXPECT_EQ(Forge_Blow::IngotOf(18), 308);
  EXPECT_EQ(Forge_Blow::IngotOf(20), 310);
  EXPECT_EQ(Forge_Blow::IngotOf(26), 316);
  // 17 and 27 lie just outside the ores tested at the ends, and 309 is itself an ingot; 0 means
  // that nothing comes out.
  for (const int other : {17, 27, 309, 0}) EXPECT_EQ(Forge_Blow::IngotOf(other), 0) << other;
}

// The position in the array is the shape's index and 0 marks a shape the ingot lacks, so ingot 312
// has parts only at indexes 0 and 3. Unknown ingots give all zeros.
TEST(ShapeTableTest, EachIngotOffersItsOwnShapes) {
  struct Case {
    int ingot;
    std::array<int, ShapeTable::kShapes> parts;
  };
  for (const Case& c :
       {Case{312, {336, 0, 0, 337, 0, 0}}, Case{309, {320, 325, 321, 322, 323, 324}},
        Case{316, {0, 0, 353, 0, 0, 0}}, Case{307, {}}, Case{317, {}}}) {
    SCOPED_TRACE(c.ingot);
    EXPECT_EQ(ShapeTable::PartsOf(c.ingot), c.parts);
  }
  EXPECT_EQ(ShapeTable::PartOf(312, 3), 337);
  // Indexes on either side of 0 to 5 answer 0 instead of reading outside the row.
  EXPECT_EQ(ShapeTable::PartOf(312, 6), 0);
  EXPECT_EQ(ShapeTable::PartOf(312, -1), 0);
}

TEST(AxeMarkerTest, TheSweepNarrowsWithEachPointAndStandsAtTheLimit) {
  struct Case {
    int points;
    int limit;
    float from;
    float to;
    bool still;
  };
  // The expected ends fit an inward step of 50 / limit in whole numbers: limit 3 gives 16, so 2
  // points sweep 32 to 68, and limit 5 gives 10, so 4 points sweep 40 to 60. Points past the limit
  // count as the limit, negative ones as none, and a limit of 0 stands still.
  for (const Case& c :
       {Case{0, 5, 0, 100, false}, Case{2, 3, 32, 68, false}, Case{4, 5, 40, 60, false},
        Case{3, 3, 50, 50, true}, Case{9, 3, 50, 50, true}, Case{0, 0, 50, 50, true},
        Case{-2, 5, 0, 100, false}}) {
    SCOPED_TRACE(testing::Message() << c.points << " of " << c.limit);
    const AxeMarker::Sweep sweep = AxeMarker::For(c.points, c.limit);
    EXPECT_EQ(sweep.from, c.from);
    EXPECT_EQ(sweep.to, c.to);
    EXPECT_EQ(sweep.still, c.still);
  }
}

TEST(AxeMarkerTest, AHitLiesStrictlyInsideTheWindow) {
  for (const auto& [marker, hit] :
       {std::pair{40.0f, false}, std::pair{40.01f, true}, std::pair{50.0f, true},
        std::pair{59.99f, true}, std::pair{60.0f, false}, std::pair{0.0f, false}}) {
    EXPECT_EQ(AxeMarker::IsHit(marker, 40.0f, 60.0f), hit) << marker;
  }
}

}  // namespace
}  // namespace anvil
