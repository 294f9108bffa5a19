#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/services/LocalNotification.h"
#include "platform/storage/Status.h"

namespace anvil {

// The scheduled notices and the consent flag, with the rules both notification services
// share; which notices are pending or delivered depends on the time asked about.
class NotificationBook {
 public:
  using TimePoint = DeviceClock::TimePoint;

  // Consent; revoking it drops the notices still pending at `now`.
  bool HasConsent() const { return consent_; }
  void SetConsent(bool granted, TimePoint now);

  // Changing the book.
  Status Schedule(const LocalNotification& notification);
  // Each returns whether anything changed.
  bool Cancel(std::string_view id);
  bool CancelPending(TimePoint now);
  bool ClearDelivered(TimePoint now);

  // Reading, by fire time.
  std::vector<LocalNotification> Pending(TimePoint now) const;
  std::vector<LocalNotification> Delivered(TimePoint now) const;

  // The stored form; reading gives nothing (and the reason) for anything malformed.
  nlohmann::json ToJson() const;
  static std::optional<NotificationBook> FromJson(const nlohmann::json& stored,
                                                  std::string& problem);

 private:
  bool consent_ = false;
  std::vector<LocalNotification> notifications_;  // sorted by fire time
};

}  // namespace anvil
