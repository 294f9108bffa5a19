#include <gtest/gtest.h>

#include <chrono>

#include "app/FramePacer.h"

namespace anvil {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

double Ms(Clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

TEST(FramePacerTest, ThePeriodFollowsTheDisplayAndFallsBackTo60Hz) {
  struct Case {
    int refreshHz;
    double expectedMs;
  };
  for (const Case& c :
       {Case{60, 16.667}, Case{144, 6.944}, Case{30, 33.333}, Case{0, 16.667}, Case{-5, 16.667}}) {
    SCOPED_TRACE(c.refreshHz);
    const FramePacer pacer(c.refreshHz, Clock::time_point{});
    EXPECT_NEAR(Ms(pacer.period()), c.expectedMs, 0.01);
  }
}

TEST(FramePacerTest, FastFramesWaitOutTheirShareAndLateOnesDoNot) {
  const Clock::time_point start{};
  FramePacer pacer(60, start);
  // A quick frame sleeps until its refresh period is over.
  EXPECT_NEAR(Ms(pacer.WaitAfterFrame(start + milliseconds(2))), 14.667, 0.01);
  // The deadlines do not drift: the second frame ends 1 ms after the first's deadline.
  const Clock::time_point second = start + microseconds(16667) + milliseconds(1);
  EXPECT_NEAR(Ms(pacer.WaitAfterFrame(second)), 15.667, 0.01);
  // A frame that runs 5 ms over its deadline is followed at once.
  const Clock::time_point late = start + microseconds(3 * 16667) + milliseconds(5);
  EXPECT_EQ(pacer.WaitAfterFrame(late), Clock::duration::zero());
}

TEST(FramePacerTest, AfterAStallFramesAreNotRushedToCatchUp) {
  const Clock::time_point start{};
  FramePacer pacer(60, start);
  const Clock::time_point stalled = start + std::chrono::seconds(2);
  EXPECT_EQ(pacer.WaitAfterFrame(stalled), Clock::duration::zero());
  // The next quick frame waits a whole period again instead of running a burst.
  const auto wait = pacer.WaitAfterFrame(stalled + milliseconds(1));
  EXPECT_NEAR(Ms(wait), 15.667, 0.01);
}

}  // namespace
}  // namespace anvil
