#pragma once

#include "platform/clock/DeviceClock.h"

namespace anvil {

// A clock that stands still until a test moves it, in a fixed time zone (UTC unless told
// otherwise), so expedition and visitor timers can be checked to the second on any machine.
class FakeClock final : public DeviceClock {
 public:
  // 2026-12-23 12:00:00 UTC, unless another start is given.
  FakeClock();
  explicit FakeClock(TimePoint start, std::chrono::minutes utcOffset = std::chrono::minutes(0));

  TimePoint Now() const override { return now_; }
  std::chrono::seconds UtcOffsetAt(TimePoint) const override { return utcOffset_; }

  // Moving the clock; it may also go backwards, as a device clock can.
  void Set(TimePoint when) { now_ = when; }
  void Advance(std::chrono::system_clock::duration by) { now_ += by; }
  void SetUtcOffset(std::chrono::minutes offset) { utcOffset_ = offset; }

 private:
  TimePoint now_;
  std::chrono::seconds utcOffset_;
};

}  // namespace anvil
