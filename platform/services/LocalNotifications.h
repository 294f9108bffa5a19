#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/services/LocalNotification.h"
#include "platform/storage/Status.h"

namespace anvil {

// Notices scheduled for a date and time, shown by the device even while the game is closed.
// Nothing is scheduled without the player's data-privacy consent, which the consent screen
// grants or revokes; revoking it also cancels every notice still waiting. A notice whose time
// has come counts as delivered until cleared.
class LocalNotifications {
 public:
  using PermissionCallback = std::function<void(bool granted)>;

  virtual ~LocalNotifications() = default;

  // Permission of the device to show notices, and the player's consent.
  virtual void RequestPermission(PermissionCallback done) = 0;
  virtual void SetConsent(bool granted) = 0;
  virtual bool HasConsent() const = 0;

  // Scheduling. Fails without consent or without an id.
  virtual Status Schedule(const LocalNotification& notification) = 0;
  virtual void Cancel(std::string_view id) = 0;
  virtual void CancelAllPending() = 0;
  virtual void ClearDelivered() = 0;

  // What waits and what was delivered, by fire time.
  virtual std::vector<LocalNotification> Pending() const = 0;
  virtual std::vector<LocalNotification> Delivered() const = 0;
};

}  // namespace anvil
