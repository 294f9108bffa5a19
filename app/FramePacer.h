#pragma once

#include <chrono>

namespace anvil {

// Keeps a windowed run from drawing faster than the display refreshes, whatever the renderer
// and whether or not vertical sync is honoured: each frame is given a deadline one refresh
// period after the one before, and the loop sleeps until it. A frame that runs late starts the
// next one at once; a run that fell far behind (a stall, a dragged window) starts counting
// afresh instead of rushing to catch up. Used by the game's frame loop.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kUnknownRefreshHz = 60;

  // `refreshHz` ≤ 0 (the display does not say) paces at 60 Hz.
  FramePacer(int refreshHz, Clock::time_point start);

  // After a frame that ended at `now`: how long to sleep before the next one starts.
  Clock::duration WaitAfterFrame(Clock::time_point now);
  // Sleeps that long.
  void SleepAfterFrame();

  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::time_point next_;
};

}  // namespace anvil
