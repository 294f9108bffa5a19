/*
 * Checks EaseValue, which maps a progress t to an eased value, against one table of curves. The
 * table drives the tests of the end points, the midpoint and the mirror rule, and the last test
 * covers progress outside 0 to 1.
 */
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace anvil {
namespace {

// InQuad gives 0.5 * 0.5 = 0.25 at the midpoint and OutQuad 1 - 0.25 = 0.75. Back and Elastic rows
// fall below 0 or rise above 1, so results must not be clamped.
struct EaseCase {
  Ease ease;
  const char* name;
  float atHalf;  // the curve's value at t = 0.5
};

// Values at the midpoint, worked out from each curve's formula by hand.
const EaseCase kCurves[] = {
    {Ease::Linear, "Linear", 0.5f},
    {Ease::InSine, "InSine", 0.2928932f},
    {Ease::OutSine, "OutSine", 0.7071068f},
    {Ease::InOutSine, "InOutSine", 0.5f},
    {Ease::InQuad, "InQuad", 0.25f},
    {Ease::OutQuad, "OutQuad", 0.75f},
    {Ease::InOutQuad, "InOutQuad", 0.5f},
    {Ease::InCubic, "InCubic", 0.125f},
    {Ease::OutCubic, "OutCubic", 0.875f},
    {Ease::InOutCubic, "InOutCubic", 0.5f},
    {Ease::InQuart, "InQuart", 0.0625f},
    {Ease::OutQuart, "OutQuart", 0.9375f},
    {Ease::InOutQuart, "InOutQuart", 0.5f},
    {Ease::InQuint, "InQuint", 0.03125f},
    {Ease::OutQuint, "OutQuint", 0.96875f},
    {Ease::InOutQuint, "InOutQuint", 0.5f},
    {Ease::InExpo, "InExpo", 0.03125f},
    {Ease::OutExpo, "OutExpo", 0.96875f},
    {Ease::InOutExpo, "InOutExpo", 0.5f},
    {Ease::InCirc, "InCirc", 0.1339746f},
    {Ease::OutCirc, "OutCirc", 0.8660254f},
    {Ease::InOutCirc, "InOutCirc", 0.5f},
    {Ease::InBack, "InBack", -0.0876975f},
    {Ease::OutBack, "OutBack", 1.0876975f},
    {Ease::InOutBack, "InOutBack", 0.5f},
    {Ease::InElastic, "InElastic", -0.015625f},
    {Ease::OutElastic, "OutElastic", 1.015625f},
    {Ease::InOutElastic, "InOutElastic", 0.5f},
    {Ease::InBounce, "InBounce", 0.234375f},
    {Ease::OutBounce, "OutBounce", 0.765625f},
    {Ease::InOutBounce, "InOutBounce", 0.5f},
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (const EaseCase& curve : kCurves) {
    // A bare 2^(10t - 10) would give about 0.00098 at t = 0, so this tolerance demands that the
    // Expo curves really reach their ends.
    EXPECT_NEAR(EaseValue(curve.ease, 0.0f), 0.0f, 1e-6f) << curve.name;
    EXPECT_NEAR(EaseValue(curve.ease, 1.0f), 1.0f, 1e-6f) << curve.name;
  }
}

TEST(EaseTest, EveryCurveHasItsShapeAtTheMidpoint) {
  for (const EaseCase& curve : kCurves) {
    EXPECT_NEAR(EaseValue(curve.ease, 0.5f), curve.atHalf, 1e-5f) << curve.name;
  }
}

TEST(EaseTest, InAndOutCurvesMirrorEachOther) {
  // out(t) = 1 - in(1 - t) for every pair, away from the midpoint too.
  for (std::size_t i = 1; i + 1 < std::size(kCurves); i += 3) {
    // Row 0 is Linear and each family then takes three rows in the order In, Out, InOut, so i = 1,
    // 4, 7 and so on lands on an In curve with its Out next. Rows added in another order would
    // pair the wrong curves.
    const EaseCase& in = kCurves[i];
    const EaseCase& out = kCurves[i + 1];
    for (const float t : {0.1f, 0.3f, 0.7f, 0.9f}) {
      EXPECT_NEAR(EaseValue(out.ease, t), 1.0f - EaseValue(in.ease, 1.0f - t), 1e-5f)
          << in.name << "/" << out.name << " at " << t;
    }
  }
}

TEST(EaseTest, ProgressOutsideTheRangeIsClamped) {
  EXPECT_FLOAT_EQ(EaseValue(Ease::OutBack, -0.5f), EaseValue(Ease::OutBack, 0.0f));
  // Unclamped, InQuad would give 1.5 * 1.5 = 2.25.
  EXPECT_FLOAT_EQ(EaseValue(Ease::InQuad, 1.5f), 1.0f);
}

}  // namespace
}  // namespace anvil
