#pragma once

#include <chrono>

namespace anvil {

// Keeps a windowed run from drawing faster than the display refreshes, whatever the renderer
// and whether or not vertical sync is honoured: each frame is given a deadline one refresh
// period after the one before, and the loop sleeps until it. A frame that runs late starts the
// next one at once; a run that fell far behind (a stall, a dragged window) starts counting
// afresh instead of rushing to catch up.
//
// A window drawn on the processor may also rest: a second after the player last touched the
// mouse, the keys or the screen, frames come at the resting rate (30 a second) until the next
// touch, so the walkers crossing a street nobody plays in cost half the frames; whatever the
// player does is answered at the full rate again. Used by the game's frame loop.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr int kUnknownRefreshHz = 60;
  static constexpr int kRestingHz = 30;
  static constexpr std::chrono::milliseconds kRestAfter{1000};

  // `refreshHz` ≤ 0 (the display does not say) paces at 60 Hz. With `rests`, frames slow to
  // the resting rate (never above the refresh rate) while the player does nothing.
  FramePacer(int refreshHz, Clock::time_point start, bool rests = false);

  // The player did something at `now`: full rate for a while.
  void Woken(Clock::time_point now);
  // After a frame that ended at `now`: how long to sleep before the next one starts.
  Clock::duration WaitAfterFrame(Clock::time_point now);
  // Sleeps that long.
  void SleepAfterFrame();

  // The period of frames at `now`.
  Clock::duration PeriodAt(Clock::time_point now) const;
  Clock::duration period() const { return period_; }

 private:
  Clock::duration period_;
  Clock::duration restingPeriod_;
  Clock::time_point next_;
  Clock::time_point woken_;
};

}  // namespace anvil
