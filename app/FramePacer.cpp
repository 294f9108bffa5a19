#include "app/FramePacer.h"

#include <thread>

namespace anvil {

FramePacer::FramePacer(int refreshHz, Clock::time_point start)
    : period_(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshHz > 0 ? refreshHz : kUnknownRefreshHz)))),
      next_(start) {}

FramePacer::Clock::duration FramePacer::WaitAfterFrame(Clock::time_point now) {
  next_ += period_;
  // More than a frame behind: begin again from now rather than draw a burst of frames.
  if (next_ + period_ < now) next_ = now;
  return next_ > now ? next_ - now : Clock::duration::zero();
}

void FramePacer::SleepAfterFrame() {
  const Clock::duration wait = WaitAfterFrame(Clock::now());
  if (wait > Clock::duration::zero()) std::this_thread::sleep_for(wait);
}

}  // namespace anvil
