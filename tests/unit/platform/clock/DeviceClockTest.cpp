/*
 * Checks how device clocks turn instants into local text with an offset and back. The fake clock
 * takes its time and offset from the test, so the format cases don't depend on the machine. The
 * system clock follows the process time zone, which a scoped guard replaces for the length of one
 * test. Comparisons are made on UTC instants, so a wrong offset shows up as a different time.
 */
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "platform/clock/FakeClock.h"
#include "platform/clock/SystemClock.h"

namespace anvil {
namespace {

using namespace std::chrono;

// Adds the time of day to a UTC date, so no time zone of the machine takes part and expected
// values stay fixed.
DeviceClock::TimePoint Utc(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return DeviceClock::TimePoint(sys_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) +
                                seconds(s));
}

struct FormatCase {
  minutes offset;
  DeviceClock::TimePoint when;
  const char* text;
};

class DeviceClockFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DeviceClockFormatTest, WritesLocalTimeWithItsOffsetAndReadsItBack) {
  const FormatCase& c = GetParam();
  const FakeClock clock(c.when, c.offset);
  EXPECT_EQ(clock.FormatDateTime(c.when), c.text);
  EXPECT_EQ(clock.ParseDateTime(c.text), c.when);
  // Another device, in another zone, reads the same instant.
  const FakeClock elsewhere(c.when, minutes(-7 * 60));
  EXPECT_EQ(elsewhere.ParseDateTime(c.text), c.when);
}

// The offsets push the local date over a boundary: 20:00 UTC plus 9 hours is 05:00 the next day,
// 02:00 on 1 January minus 3:30 is 22:30 in the old year, and 20:00 on 28 February 2028 plus 5:45
// lands on the leap day.
INSTANTIATE_TEST_SUITE_P(
    Zones, DeviceClockFormatTest,
    ::testing::Values(
        FormatCase{minutes(0), Utc(2026, 12, 23, 14, 5, 9), "2026-12-23 14:05:09 +0000"},
        FormatCase{minutes(9 * 60), Utc(2026, 12, 23, 20, 0, 0), "2026-12-24 05:00:00 +0900"},
        FormatCase{minutes(-(3 * 60 + 30)), Utc(2027, 1, 1, 2, 0, 0), "2026-12-31 22:30:00 -0330"},
        FormatCase{minutes(5 * 60 + 45), Utc(2028, 2, 28, 20, 0, 0), "2028-02-29 01:45:00 +0545"}));

TEST(DeviceClockTest, GoalTimesAreWholeSeconds) {
  const FakeClock clock;
  // The fraction is dropped, not rounded: 9.999 seconds is written as 09.
  const auto when = Utc(2026, 12, 23, 14, 5, 9) + milliseconds(999);
  EXPECT_EQ(clock.FormatDateTime(when), "2026-12-23 14:05:09 +0000");
  EXPECT_EQ(clock.ParseDateTime(clock.FormatDateTime(when)), Utc(2026, 12, 23, 14, 5, 9));
}

TEST(DeviceClockTest, TextWithoutAnOffsetIsTheDevicesLocalTime) {
  const FakeClock tokyo(Utc(2026, 12, 23, 0, 0, 0), minutes(9 * 60));
  // The clock's own offset fills the gap: 14:05:09 minus 9 hours is 05:05:09 UTC.
  EXPECT_EQ(tokyo.ParseDateTime("2026-12-23 14:05:09"), Utc(2026, 12, 23, 5, 5, 9));
}

TEST(DeviceClockTest, AnythingElseParsesToNothing) {
  const FakeClock clock;
  // Parsing is strict on both shape and range: 29 February fails because 2026 is no leap year,
  // +0960 because an offset has at most 59 minutes, and one space at either end is enough to
  // refuse the text.
  for (const char* text :
       {"", "2026-12-23", "2026-13-01 00:00:00", "2026-02-29 00:00:00", "2026-12-23 24:00:00",
        "2026-12-23 14:60:00", "2026-12-23 14:05:60", "2026/12/23 14:05:09", "2026-12-23T14:05:09",
        "26-12-23 14:05:09", "2026-12-23 14:05:09 +09", "2026-12-23 14:05:09 +0960",
        "2026-12-23 14:05:09 Z", " 2026-12-23 14:05:09", "2026-12-23 14:05:09 ",
        "2026-12-23 14:05:09 +0900x", "2026-12-23 14:05:0x", "12/23/2026 2:05:09 PM"}) {
    EXPECT_EQ(clock.ParseDateTime(text), std::nullopt) << '"' << text << '"';
  }
}

TEST(FakeClockTest, StandsStillUntilMoved) {
  FakeClock clock;
  const auto start = clock.Now();
  EXPECT_EQ(clock.FormatDateTime(start), "2026-12-23 12:00:00 +0000");
  clock.Advance(minutes(90));
  EXPECT_EQ(clock.Now() - start, minutes(90));
  clock.Set(start - hours(1));  // a device clock set back
  EXPECT_EQ(clock.FormatDateTime(clock.Now()), "2026-12-23 11:00:00 +0000");
}

// Runs a test body with the process time zone set to `zone`, then restores it.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      ::setenv("TZ", previous_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  // Empty when TZ was not set at all, so the destructor unsets it instead of leaving an empty
  // value behind.
  std::optional<std::string> previous_;
};

TEST(SystemClockTest, RoundTripsAcrossADaylightSavingChange) {
  // A POSIX rule needs no zone database. Its sign is reversed, so CET-1 means UTC+1; summer time
  // ends on the last Sunday of October at 03:00 local, which is 01:00 UTC, between the two
  // instants below.
  const ScopedTimeZone central("CET-1CEST,M3.5.0,M10.5.0/3");
  const SystemClock clock;
  // On 2027-10-31 the local hour 02:00-03:00 happens twice; the offset tells the two apart.
  const auto summer = Utc(2027, 10, 31, 0, 30, 0);
  const auto winter = Utc(2027, 10, 31, 1, 30, 0);
  EXPECT_EQ(clock.FormatDateTime(summer), "2027-10-31 02:30:00 +0200");
  EXPECT_EQ(clock.FormatDateTime(winter), "2027-10-31 02:30:00 +0100");
  EXPECT_EQ(clock.ParseDateTime(clock.FormatDateTime(summer)), summer);
  EXPECT_EQ(clock.ParseDateTime(clock.FormatDateTime(winter)), winter);
  // With no offset in the text, the zone's rule for that date applies: July is summer time, so
  // 12:00 minus 2 hours is 10:00 UTC.
  EXPECT_EQ(clock.ParseDateTime("2027-07-01 12:00:00"), Utc(2027, 7, 1, 10, 0, 0));

  // The text holds whole seconds, so the current time must lose its fraction before the round trip
  // can match.
  const auto now = floor<seconds>(clock.Now());
  EXPECT_EQ(clock.ParseDateTime(clock.FormatDateTime(now)), now);
}

}  // namespace
}  // namespace anvil
