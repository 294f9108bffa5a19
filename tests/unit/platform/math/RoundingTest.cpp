#include "platform/math/Rounding.h"

#include <gtest/gtest.h>

#include <cmath>

namespace anvil {
namespace {

TEST(RoundingTest, RoundsLikeLroundHalvesAwayFromZero) {
  // Halves, values a hair either side of them, negatives, and values whose fraction is lost
  // when 0.5 is added to them.
  const float values[] = {0.0f,   -0.0f,       0.5f,         -0.5f,       1.5f,   2.5f,
                          -2.5f,  0.49999997f, -0.49999997f, 0.50000006f, 127.5f, 254.99998f,
                          255.0f, 8388607.5f,  -8388607.5f,  16777216.0f, 1e9f,   -1e9f,
                          0.3f,   -0.7f,       1279.4999f,   719.50006f};
  for (const float value : values) {
    EXPECT_EQ(RoundToInt(value), static_cast<int>(std::lround(value))) << value;
  }
}

}  // namespace
}  // namespace anvil
