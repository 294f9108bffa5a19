#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "progression/LevelManager.h"

namespace anvil {
namespace {

struct PercentCase {
  float exp;
  float maximum;
  const char* shown;
};

// The experience text: one decimal and a percent sign, an unfinished level never at 100.0%,
// and no nonsense from a bar without a maximum.
TEST(LevelRulesTest, ExperiencePercentText) {
  const PercentCase cases[] = {
      {199.0f, 200.0f, "99.0%"},   // 0.995 reads 99.0, not 99.5 or 100.0
      {50.0f, 100.0f, "50.0%"},    //
      {17.0f, 40.0f, "42.5%"},     //
      {100.0f, 100.0f, "100.0%"},  // a full bar
      {0.0f, 100.0f, "0.0%"},      //
      {5.0f, 0.0f, "0.0%"},        // a bar maximum of 0
      {std::numeric_limits<float>::quiet_NaN(), 100.0f, "0.0%"},
  };
  for (const PercentCase& c : cases) {
    EXPECT_EQ(LevelManager::PercentText(c.exp, c.maximum), c.shown) << c.exp << " of " << c.maximum;
  }
}

TEST(LevelRulesTest, ExperienceNeededGrowsWithoutOverflow) {
  EXPECT_EQ(LevelManager::ExpToLevelUp(1), 100);
  EXPECT_EQ(LevelManager::ExpToLevelUp(2), 170);
  EXPECT_EQ(LevelManager::ExpToLevelUp(100), 7030);
  EXPECT_EQ(LevelManager::ExpToLevelUp(std::numeric_limits<int>::max()),
            70LL * std::numeric_limits<int>::max() + 30);
}

TEST(LevelRulesTest, TheReputationBlendStaysBetweenItsColours) {
  const Color bad{1.0f, 0.0f, 0.0f, 1.0f};
  const Color good{0.0f, 1.0f, 0.0f, 1.0f};
  const struct {
    float fraction;
    float green;
  } cases[] = {{0.0f, 0.0f},
               {0.25f, 0.25f},
               {1.0f, 1.0f},
               {14.0f, 1.0f},
               {-3.0f, 0.0f},
               {std::numeric_limits<float>::quiet_NaN(), 0.0f},
               {std::numeric_limits<float>::infinity(), 0.0f}};
  for (const auto& c : cases) {
    const Color blended = LevelManager::Blend(bad, good, c.fraction);
    EXPECT_FLOAT_EQ(blended.g, c.green) << c.fraction;
    EXPECT_FLOAT_EQ(blended.r, 1.0f - c.green) << c.fraction;
  }
}

}  // namespace
}  // namespace anvil
