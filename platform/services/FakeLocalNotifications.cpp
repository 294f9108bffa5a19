/*
 * Leaves the scheduling rules to book_ and gives it the clock's current time wherever a result
 * depends on it, so moving the test's clock changes what is pending or delivered. Only the
 * permission request goes through calls_; the rest takes effect inside the call.
 */
#include "platform/services/FakeLocalNotifications.h"

namespace anvil {

void FakeLocalNotifications::RequestPermission(PermissionCallback done) {
  calls_.Answer("RequestPermission", [this, done = std::move(done)](const Status& status) {
    if (done) done(status.ok() && permission_);
  });
}

void FakeLocalNotifications::SetConsent(bool granted) {
  // Counts every call, even one that repeats the current consent.
  ++consentChanges_;
  book_.SetConsent(granted, clock_.Now());
}

Status FakeLocalNotifications::Schedule(const LocalNotification& notification) {
  Status scheduled = book_.Schedule(notification);
  if (!scheduled) ++refusedSchedules_;
  return scheduled;
}

void FakeLocalNotifications::CancelAllPending() {
  ++cancelAllCount_;
  book_.CancelPending(clock_.Now());
}

void FakeLocalNotifications::ClearDelivered() {
  ++clearDeliveredCount_;
  book_.ClearDelivered(clock_.Now());
}

}  // namespace anvil
