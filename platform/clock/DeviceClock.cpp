/*
 * Writes instants as local date-and-time text and reads them back, relying on the concrete clock
 * only for UtcOffsetAt. Writing adds the offset to the instant and splits the sum into calendar
 * fields. Reading checks fixed character positions, builds the wall time as if it were UTC, then
 * subtracts the offset in the text or, without one, the device's own.
 */
#include "platform/clock/DeviceClock.h"

#include <cstdio>

namespace anvil {

namespace {

using namespace std::chrono;

// Reads exactly `digits` decimal digits at `pos`.
std::optional<int> Digits(std::string_view text, std::size_t pos, std::size_t digits) {
  // Checked before any character is read, so callers may ask for positions past the end of a short
  // text.
  if (pos + digits > text.size()) {
    return std::nullopt;
  }
  int value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      return std::nullopt;
    }
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

bool CharAt(std::string_view text, std::size_t pos, char expected) {
  return pos < text.size() && text[pos] == expected;
}

// The wall time in "YYYY-MM-DD HH:MM:SS" (19 characters), as seconds on a UTC-like scale.
std::optional<sys_seconds> ParseWallTime(std::string_view text) {
  const auto y = Digits(text, 0, 4);
  const auto mo = Digits(text, 5, 2);
  const auto d = Digits(text, 8, 2);
  const auto h = Digits(text, 11, 2);
  const auto mi = Digits(text, 14, 2);
  const auto s = Digits(text, 17, 2);
  if (!y || !mo || !d || !h || !mi || !s || !CharAt(text, 4, '-') || !CharAt(text, 7, '-') ||
      !CharAt(text, 10, ' ') || !CharAt(text, 13, ':') || !CharAt(text, 16, ':')) {
    return std::nullopt;
  }
  const year_month_day date{year(*y), month(static_cast<unsigned>(*mo)),
                            day(static_cast<unsigned>(*d))};
  // ok() rejects dates such as 2026-02-30; the other limits rule out 24:00:00 and a 60th second.
  if (!date.ok() || *h > 23 || *mi > 59 || *s > 59) {
    return std::nullopt;
  }
  return sys_days(date) + hours(*h) + minutes(*mi) + seconds(*s);
}

// " +HHMM" or " -HHMM" (6 characters).
std::optional<seconds> ParseOffset(std::string_view text) {
  const auto hh = Digits(text, 2, 2);
  const auto mm = Digits(text, 4, 2);
  // The size is tested first, so text[0] and text[1] are read only when they exist.
  if (text.size() != 6 || text[0] != ' ' || (text[1] != '+' && text[1] != '-') || !hh || !mm ||
      *hh > 23 || *mm > 59) {
    return std::nullopt;
  }
  const seconds offset = hours(*hh) + minutes(*mm);
  return text[1] == '-' ? -offset : offset;
}

}  // namespace

std::string DeviceClock::FormatDateTime(TimePoint when) const {
  // floor, unlike a cast, also rounds down before 1970; with the same rounding to midnight below,
  // the time of day never comes out negative.
  const auto utc = floor<seconds>(when);
  const seconds offset = UtcOffsetAt(utc);
  const auto local = utc + offset;
  const auto midnight = floor<days>(local);
  const year_month_day date{midnight};
  const hh_mm_ss<seconds> time{local - midnight};
  const auto offsetMinutes = duration_cast<minutes>(offset).count();
  // The sign is printed on its own, so -210 minutes becomes -0330.
  const long absMinutes = offsetMinutes < 0 ? -offsetMinutes : offsetMinutes;
  char text[96];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02ld:%02ld:%02ld %c%02ld%02ld",
                static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                static_cast<unsigned>(date.day()), static_cast<long>(time.hours().count()),
                static_cast<long>(time.minutes().count()),
                static_cast<long>(time.seconds().count()), offsetMinutes < 0 ? '-' : '+',
                absMinutes / 60, absMinutes % 60);
  return text;
}

std::optional<DeviceClock::TimePoint> DeviceClock::ParseDateTime(std::string_view text) const {
  const auto wall = ParseWallTime(text.substr(0, 19));
  if (!wall || (text.size() != 19 && text.size() != 25)) {
    return std::nullopt;
  }
  if (text.size() == 25) {
    const auto offset = ParseOffset(text.substr(19));
    if (!offset) {
      return std::nullopt;
    }
    // Local time is ahead of UTC by the offset: 14:05:09 +0900 is 05:05:09 UTC.
    return TimePoint(*wall - *offset);
  }
  // Local time without an offset: find the instant whose local time reads this way.
  const auto guess = *wall - UtcOffsetAt(TimePoint(*wall));
  return TimePoint(*wall - UtcOffsetAt(TimePoint(guess)));
}

}  // namespace anvil
