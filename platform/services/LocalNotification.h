#pragma once

#include <string>

#include "platform/clock/DeviceClock.h"

namespace anvil {

// One notice the device shows at a set time: the end of an expedition, a visitor's return.
struct LocalNotification {
  std::string id;  // scheduling again with the same id replaces the notice
  std::string title;
  std::string subtitle;
  std::string body;
  DeviceClock::TimePoint fireTime;

  bool operator==(const LocalNotification&) const = default;
};

}  // namespace anvil
