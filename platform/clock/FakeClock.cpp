/*
 * Sets the starting instant and the fixed offset; the default constructor delegates to the other
 * one.
 */
#include "platform/clock/FakeClock.h"

namespace anvil {

using namespace std::chrono;

FakeClock::FakeClock() : FakeClock(TimePoint(sys_days(year(2026) / December / 23) + hours(12))) {}

FakeClock::FakeClock(TimePoint start, minutes utcOffset) : now_(start), utcOffset_(utcOffset) {}

}  // namespace anvil
