#pragma once

#include "platform/clock/DeviceClock.h"
#include "platform/services/HeldCalls.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/NotificationBook.h"

namespace anvil {

// Local notifications for tests, in memory, against the test's clock. The permission answer
// is scripted (granted unless told otherwise) and can be held with Calls().Hold(); a failed
// held call answers "not granted". Calls of every kind are counted.
class FakeLocalNotifications final : public LocalNotifications {
 public:
  explicit FakeLocalNotifications(const DeviceClock& clock) : clock_(clock) {}

  void RequestPermission(PermissionCallback done) override;
  void SetConsent(bool granted) override;
  bool HasConsent() const override { return book_.HasConsent(); }

  Status Schedule(const LocalNotification& notification) override;
  void Cancel(std::string_view id) override { book_.Cancel(id); }
  void CancelAllPending() override;
  void ClearDelivered() override;

  std::vector<LocalNotification> Pending() const override { return book_.Pending(clock_.Now()); }
  std::vector<LocalNotification> Delivered() const override {
    return book_.Delivered(clock_.Now());
  }

  // Scripting.
  HeldCalls& Calls() { return calls_; }
  void SetPermissionAnswer(bool granted) { permission_ = granted; }

  // What happened.
  int ConsentChanges() const { return consentChanges_; }
  int CancelAllCount() const { return cancelAllCount_; }
  int ClearDeliveredCount() const { return clearDeliveredCount_; }
  int RefusedSchedules() const { return refusedSchedules_; }

 private:
  const DeviceClock& clock_;
  HeldCalls calls_;
  NotificationBook book_;
  bool permission_ = true;
  int consentChanges_ = 0;
  int cancelAllCount_ = 0;
  int clearDeliveredCount_ = 0;
  int refusedSchedules_ = 0;
};

}  // namespace anvil
