/*
 * Looks up the machine's UTC offset at an instant.
 */
#include "platform/clock/SystemClock.h"

#include <ctime>

namespace anvil {

std::chrono::seconds SystemClock::UtcOffsetAt(TimePoint when) const {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm_gmtoff is seconds east of UTC, daylight saving included.
  return std::chrono::seconds(local.tm_gmtoff);
}

}  // namespace anvil
