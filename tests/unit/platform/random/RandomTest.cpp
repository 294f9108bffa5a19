/*
 * Draws from Random many times and checks the results against known bounds and against other
 * generators. Integer ranges come from a table of cases, float ranges are held to both ends, and
 * seeds are compared by running generators side by side, so that equal seeds must agree draw by
 * draw.
 */
#include "platform/random/Random.h"

#include <climits>
#include <set>

#include <gtest/gtest.h>

namespace anvil {
namespace {

// Enough draws that a range of ten values is practically certain to show each of them, and that a
// float lands in the outer hundredth at both ends.
constexpr int kDraws = 20000;

struct IntRangeCase {
  int min;
  int max;
  int lowest;   // expected smallest result
  int highest;  // expected largest result
};

class RandomIntRangeTest : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRangeTest, ExcludesTheMaximumAndCoversTheRange) {
  const IntRangeCase c = GetParam();
  Random random(7);
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Range(c.min, c.max);
    ASSERT_GE(value, c.lowest) << "Range(" << c.min << ", " << c.max << ")";
    ASSERT_LE(value, c.highest) << "Range(" << c.min << ", " << c.max << ")";
    seen.insert(value);
  }
  // The subtraction is widened because INT_MAX - 1 minus INT_MIN overflows an int. Wide ranges
  // skip the count, as 20000 draws can't cover them; for -5 to 4 the difference is 9, so 10
  // distinct values are expected.
  if (static_cast<long long>(c.highest) - c.lowest < 50) {
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(c.highest - c.lowest + 1));
  }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomIntRangeTest,
                         ::testing::Values(IntRangeCase{0, 3, 0, 2},  // a grade roll
                                           IntRangeCase{-5, 5, -5, 4},
                                           IntRangeCase{7, 8, 7, 7},  // one value
                                           IntRangeCase{5, 5, 5, 5},  // empty: min
                                           IntRangeCase{5, 2, 5, 5},  // reversed: min
                                           IntRangeCase{INT_MIN, INT_MAX, INT_MIN, INT_MAX - 1}));

TEST(RandomTest, FloatRangesStayWithinBothEnds) {
  Random random(11);
  // Both start outside 0 to 1, so the first draw replaces them.
  float lowest = 2.0f;
  float highest = -2.0f;
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LE(value, 1.0f);
    const float ranged = random.Range(-1.5f, 0.25f);
    ASSERT_GE(ranged, -1.5f);
    ASSERT_LE(ranged, 0.25f);
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  // The draws spread over the whole interval rather than bunching.
  EXPECT_LT(lowest, 0.01f);
  EXPECT_GT(highest, 0.99f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
  Random first(20261223);
  Random second(20261223);
  Random other(20261224);
  bool differs = false;
  for (int i = 0; i < 1000; ++i) {
    const int a = first.Range(0, 1000);
    ASSERT_EQ(a, second.Range(0, 1000)) << "draw " << i;
    ASSERT_EQ(first.Value(), second.Value()) << "draw " << i;
    ASSERT_EQ(first.Range(-3.0f, 3.0f), second.Range(-3.0f, 3.0f)) << "draw " << i;
    differs = differs || a != other.Range(0, 1000);
    other.Value();
    other.Range(-3.0f, 3.0f);
  }
  // One difference is enough, since two seeds may agree on single draws by chance.
  EXPECT_TRUE(differs);
}

TEST(RandomTest, AClockSeededSourceCanBeReplayedFromItsSeed) {
  Random live = Random::SeededFromClock();
  Random replay(live.Seed());
  for (int i = 0; i < 100; ++i) {
    ASSERT_EQ(live.Range(0, 100000), replay.Range(0, 100000));
  }
}

}  // namespace
}  // namespace anvil
