/*
 * Keeps notices in one list sorted by fire time and splits it into pending and delivered by
 * comparing with the time passed in. Nothing moves a notice from one group to the other; it counts
 * as delivered once its fire time is reached. Schedule and FromJson both keep the list sorted, and
 * the reading methods rely on that for their order. ToJson and FromJson carry the whole book,
 * consent included.
 */
#include "platform/services/NotificationBook.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace anvil {

namespace {

constexpr int kFormat = 1;
// FromJson reads exactly these fields as strings, so a field added to the stored notice must be
// listed here to be checked first.
constexpr std::array<const char*, 4> kTextFields = {"id", "title", "subtitle", "body"};

// Fractions of a second are cut off, so a notice read back may fire up to a second earlier than
// the one saved.
std::int64_t ToSeconds(DeviceClock::TimePoint when) {
  return std::chrono::duration_cast<std::chrono::seconds>(when.time_since_epoch()).count();
}

}  // namespace

// Notices already delivered at `now` stay in the book when consent is withdrawn.
void NotificationBook::SetConsent(bool granted, TimePoint now) {
  consent_ = granted;
  if (!granted) {
    CancelPending(now);
  }
}

Status NotificationBook::Schedule(const LocalNotification& notification) {
  if (!consent_) {
    return Status::Error("notice '" + notification.id +
                         "' not scheduled: the player has not allowed notifications");
  }
  if (notification.id.empty()) {
    return Status::Error("a notice needs an id");
  }
  // An id stands for one notice, so scheduling it again replaces the old one. This comes after the
  // checks, so a refused call leaves the old notice in place.
  Cancel(notification.id);
  // The upper bound puts a notice behind those with the same time: with 10, 20 and 20 in the list,
  // a new 20 goes last.
  const auto later = std::upper_bound(notifications_.begin(), notifications_.end(), notification,
                                      [](const LocalNotification& a, const LocalNotification& b) {
                                        return a.fireTime < b.fireTime;
                                      });
  notifications_.insert(later, notification);
  return Status::Ok();
}

bool NotificationBook::Cancel(std::string_view id) {
  return std::erase_if(notifications_, [id](const LocalNotification& n) { return n.id == id; }) > 0;
}

// Pending means strictly later than `now`; a notice firing exactly at `now` counts as delivered.
// The four methods that split by time must agree on this, or a notice could fall into both groups
// or neither.
bool NotificationBook::CancelPending(TimePoint now) {
  return std::erase_if(notifications_,
                       [now](const LocalNotification& n) { return n.fireTime > now; }) > 0;
}

bool NotificationBook::ClearDelivered(TimePoint now) {
  return std::erase_if(notifications_,
                       [now](const LocalNotification& n) { return n.fireTime <= now; }) > 0;
}

std::vector<LocalNotification> NotificationBook::Pending(TimePoint now) const {
  std::vector<LocalNotification> pending;
  std::copy_if(notifications_.begin(), notifications_.end(), std::back_inserter(pending),
               [now](const LocalNotification& n) { return n.fireTime > now; });
  return pending;
}

std::vector<LocalNotification> NotificationBook::Delivered(TimePoint now) const {
  std::vector<LocalNotification> delivered;
  std::copy_if(notifications_.begin(), notifications_.end(), std::back_inserter(delivered),
               [now](const LocalNotification& n) { return n.fireTime <= now; });
  return delivered;
}

nlohmann::json NotificationBook::ToJson() const {
  nlohmann::json list = nlohmann::json::array();
  for (const auto& n : notifications_) {
    list.push_back({{"id", n.id},
                    {"title", n.title},
                    {"subtitle", n.subtitle},
                    {"body", n.body},
                    {"fireTime", ToSeconds(n.fireTime)}});
  }
  return {{"format", kFormat}, {"consent", consent_}, {"notifications", std::move(list)}};
}

// All or nothing: one bad notice refuses the whole book. `problem` is written only on failure.
std::optional<NotificationBook> NotificationBook::FromJson(const nlohmann::json& stored,
                                                           std::string& problem) {
  const auto format = stored.is_object() ? stored.find("format") : stored.end();
  if (format == stored.end() || *format != kFormat || !stored.contains("consent") ||
      !stored["consent"].is_boolean() || !stored.contains("notifications") ||
      !stored["notifications"].is_array()) {
    problem = "not a notifications file of format " + std::to_string(kFormat);
    return std::nullopt;
  }
  NotificationBook book;
  book.consent_ = stored["consent"].get<bool>();
  for (const auto& entry : stored["notifications"]) {
    // The checks run in this order because the field lookups need an object, and the reads below
    // need the types proved here.
    const bool valid = entry.is_object() && entry.contains("fireTime") &&
                       entry["fireTime"].is_number_integer() &&
                       std::all_of(kTextFields.begin(), kTextFields.end(), [&](const char* field) {
                         return entry.contains(field) && entry[field].is_string();
                       });
    if (!valid) {
      // A plain value is quoted; a nested one is named by its kind, never printed whole.
      problem = "malformed notice " + (entry.is_object() || entry.is_array()
                                           ? std::string("(an ") + entry.type_name() + ")"
                                           : entry.dump());
      return std::nullopt;
    }
    book.notifications_.push_back(
        {entry["id"].get<std::string>(), entry["title"].get<std::string>(),
         entry["subtitle"].get<std::string>(), entry["body"].get<std::string>(),
         DeviceClock::TimePoint(std::chrono::seconds(entry["fireTime"].get<std::int64_t>()))});
  }
  // The stored order is not relied on, since Schedule's binary search needs a sorted list. The
  // stable sort keeps notices with equal times in their stored order.
  std::stable_sort(book.notifications_.begin(), book.notifications_.end(),
                   [](const LocalNotification& a, const LocalNotification& b) {
                     return a.fireTime < b.fireTime;
                   });
  return book;
}

}  // namespace anvil
