/*
 * Turns a refresh rate into a deadline that moves on one period per frame and sleeps off what is
 * left. Input has to be reported before the wait, which picks its period by the time since the
 * last report.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>

namespace anvil {

namespace {

FramePacer::Clock::duration PeriodOf(int hz) {
  return std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(1.0 / hz));
}

}  // namespace

// The longer period wins, so a 24 Hz display rests at 24 Hz, not 30.
FramePacer::FramePacer(int refreshHz, Clock::time_point start, bool rests)
    : period_(PeriodOf(refreshHz > 0 ? refreshHz : kUnknownRefreshHz)),
      restingPeriod_(rests ? std::max(period_, PeriodOf(kRestingHz)) : period_),
      next_(start),
      woken_(start) {}

void FramePacer::Woken(Clock::time_point now) { woken_ = std::max(woken_, now); }

FramePacer::Clock::duration FramePacer::PeriodAt(Clock::time_point now) const {
  return now - woken_ >= kRestAfter ? restingPeriod_ : period_;
}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point now) {
  const Clock::duration period = PeriodAt(now);
  // At 50 Hz, a frame ending 5 ms after the old deadline waits 15 ms.
  next_ += period;
  // More than a frame behind: begin again from now rather than draw a burst of frames.
  if (next_ + period < now) next_ = now;
  return next_ > now ? next_ - now : Clock::duration::zero();
}

void FramePacer::SleepAfterFrame() {
  const Clock::duration wait = WaitAfterFrame(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace anvil
