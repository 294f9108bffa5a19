#pragma once

#include "platform/clock/DeviceClock.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NotificationBook.h"
#include "platform/services/ServiceQueue.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/JsonStateFile.h"

namespace anvil {

// Local notifications on this machine: the notices and the consent flag are kept in
// <data>/notifications.json, written on every change; a notice counts as delivered once the
// device clock has passed its time. The desktop always permits notices, so RequestPermission
// answers yes (through the service queue); the player's consent still decides.
class LocalNotificationService final : public LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";

  LocalNotificationService(const DataDirectory& data, const DeviceClock& clock,
                           ServiceQueue& completions);

  void RequestPermission(PermissionCallback done) override;
  void SetConsent(bool granted) override;
  bool HasConsent() const override { return book_.HasConsent(); }

  Status Schedule(const LocalNotification& notification) override;
  void Cancel(std::string_view id) override;
  void CancelAllPending() override;
  void ClearDelivered() override;

  std::vector<LocalNotification> Pending() const override { return book_.Pending(clock_.Now()); }
  std::vector<LocalNotification> Delivered() const override {
    return book_.Delivered(clock_.Now());
  }

 private:
  void Save();

  const DeviceClock& clock_;
  ServiceQueue& completions_;
  JsonStateFile file_;
  NotificationBook book_;
};

}  // namespace anvil
