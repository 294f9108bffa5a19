#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace anvil {

// The device's wall clock. Expeditions and visitor requests run against it, so they pass
// while the game is closed; their goal times are stored as date-and-time text.
//
// The text is the device's local time with its offset from UTC, whole seconds:
//     "2026-12-23 14:05:09 +0900"
// It does not depend on the language or locale, and it reads back to the same instant even
// across a daylight-saving change or a move to another time zone. Reading also accepts the
// form without the offset ("2026-12-23 14:05:09"), taken as local time of the device.
class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  virtual ~DeviceClock() = default;

  // The current date and time.
  virtual TimePoint Now() const = 0;
  // How far the device's local time is ahead of UTC at that instant.
  virtual std::chrono::seconds UtcOffsetAt(TimePoint when) const = 0;

  // Date-and-time text, as above. Parsing never throws: anything else gives nothing.
  std::string FormatDateTime(TimePoint when) const;
  std::optional<TimePoint> ParseDateTime(std::string_view text) const;
};

}  // namespace anvil
