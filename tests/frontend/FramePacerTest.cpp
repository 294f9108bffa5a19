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

// A window drawn on the processor slows to the resting rate a second after the player last did
// something, and is at the full rate again as soon as the player does.
TEST(FramePacerTest, AWindowThatRestsSlowsWhileThePlayerDoesNothing) {
  struct Case {
    const char* name;
    int refreshHz;
    bool rests;
    double restingMs;
  };
  for (const Case& c :
       {Case{"rests at 30 a second", 60, true, 33.333}, Case{"never rests", 60, false, 16.667},
        Case{"a slow display is never outpaced", 24, true, 41.667}}) {
    SCOPED_TRACE(c.name);
    const Clock::time_point start{};
    FramePacer pacer(c.refreshHz, start, c.rests);
    const double fullMs = 1000.0 / c.refreshHz;
    EXPECT_NEAR(Ms(pacer.PeriodAt(start + milliseconds(999))), fullMs, 0.01);
    EXPECT_NEAR(Ms(pacer.PeriodAt(start + milliseconds(1000))), c.restingMs, 0.01);
    pacer.Woken(start + milliseconds(5000));
    EXPECT_NEAR(Ms(pacer.PeriodAt(start + milliseconds(5100))), fullMs, 0.01);
    EXPECT_NEAR(Ms(pacer.PeriodAt(start + milliseconds(6000))), c.restingMs, 0.01);
    // A touch reported late does not take back a later one.
    pacer.Woken(start + milliseconds(4000));
    EXPECT_NEAR(Ms(pacer.PeriodAt(start + milliseconds(5900))), fullMs, 0.01);
  }
}

TEST(FramePacerTest, RestingFramesKeepTheirDeadlines) {
  const Clock::time_point start{};
  FramePacer pacer(60, start, true);
  const Clock::time_point resting = start + std::chrono::seconds(3);
  EXPECT_EQ(pacer.WaitAfterFrame(resting), Clock::duration::zero()) << "behind: starts afresh";
  EXPECT_NEAR(Ms(pacer.WaitAfterFrame(resting + milliseconds(3))), 30.333, 0.01);
  // Woken while resting: the next frame follows one full-rate period after the last deadline.
  const Clock::time_point touched = resting + microseconds(33333) + milliseconds(2);
  pacer.Woken(touched);
  EXPECT_NEAR(Ms(pacer.WaitAfterFrame(touched + milliseconds(1))), 13.667, 0.01);
}

}  // namespace
}  // namespace anvil
