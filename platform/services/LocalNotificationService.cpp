/*
 * Forwards each request to a book of notices and saves the book after changes. No event marks a
 * delivery: what is pending or delivered is worked out from the clock at each call.
 */
#include "platform/services/LocalNotificationService.h"

namespace anvil {

LocalNotificationService::LocalNotificationService(const DataDirectory& data,
                                                   const DeviceClock& clock,
                                                   ServiceQueue& completions)
    : clock_(clock), completions_(completions), file_(data.File(kFileName), "notifications") {
  // Content the book cannot parse is rejected with the reason, and the service starts with an
  // empty-handed default book, as it does when nothing could be loaded.
  if (const auto stored = file_.Load()) {
    std::string problem;
    if (auto book = NotificationBook::FromJson(*stored, problem)) {
      book_ = std::move(*book);
    } else {
      file_.Reject(problem);
    }
  }
}

void LocalNotificationService::RequestPermission(PermissionCallback done) {
  if (done) {
    completions_.Post([done = std::move(done)] { done(true); });
  }
}

void LocalNotificationService::SetConsent(bool granted) {
  book_.SetConsent(granted, clock_.Now());
  Save();
}

Status LocalNotificationService::Schedule(const LocalNotification& notification) {
  Status scheduled = book_.Schedule(notification);
  // A refused notice leaves the file untouched; the caller gets the reason.
  if (scheduled) {
    Save();
  }
  return scheduled;
}

void LocalNotificationService::Cancel(std::string_view id) {
  if (book_.Cancel(id)) Save();
}

void LocalNotificationService::CancelAllPending() {
  if (book_.CancelPending(clock_.Now())) Save();
}

void LocalNotificationService::ClearDelivered() {
  if (book_.ClearDelivered(clock_.Now())) Save();
}

void LocalNotificationService::Save() { file_.Save(book_.ToJson()); }

}  // namespace anvil
