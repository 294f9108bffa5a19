#pragma once

#include "platform/clock/DeviceClock.h"

namespace anvil {

// The real clock of the machine and its time-zone rules; the front end wires it into the game.
class SystemClock final : public DeviceClock {
 public:
  TimePoint Now() const override { return std::chrono::system_clock::now(); }
  std::chrono::seconds UtcOffsetAt(TimePoint when) const override;
};

}  // namespace anvil
