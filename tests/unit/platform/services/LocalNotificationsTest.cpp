/*
 * Checks when local notices may be scheduled, when they count as delivered, and what is kept in
 * the data folder between runs. A fake clock decides what is due, so advancing it moves notices
 * from pending to delivered without waiting. Consent comes first: Schedule refuses while it is
 * absent, and withdrawing it empties the pending list. The last test covers the scripted double,
 * whose permission answers can be held and whose calls are counted.
 */
#include <gtest/gtest.h>

#include "platform/clock/FakeClock.h"
#include "platform/services/FakeLocalNotifications.h"
#include "platform/services/LocalNotificationService.h"
#include "support/LogCapture.h"
#include "support/TempDataDirectory.h"

namespace anvil {
namespace {

using namespace std::chrono_literals;

// Only the id and the time vary between notices; the texts are fixed, so tests can compare by id.
LocalNotification Notice(std::string id, DeviceClock::TimePoint when) {
  return {std::move(id), "Notice", "모험 완료", "용병들이 모험을 완료하였습니다.", when};
}

std::vector<std::string> Ids(const std::vector<LocalNotification>& notices) {
  std::vector<std::string> ids;
  for (const auto& notice : notices) ids.push_back(notice.id);
  return ids;
}

class LocalNotificationServiceTest : public ::testing::Test {
 protected:
  LocalNotificationServiceTest() { Restart(); }

  // Stands in for closing and reopening the game. The new service is built before the old one is
  // destroyed, so it sees only what was already written to the folder.
  void Restart() { service = std::make_unique<LocalNotificationService>(dir.Data(), clock, queue); }

  // The service is given the folder, clock and queue above it, so it is declared last and
  // destroyed first.
  testing::TempDataDirectory dir;
  FakeClock clock;
  ServiceQueue queue;
  std::unique_ptr<LocalNotificationService> service;
};

TEST_F(LocalNotificationServiceTest, NothingIsScheduledWithoutConsent) {
  const Status refused = service->Schedule(Notice("expedition", clock.Now() + 30min));
  EXPECT_FALSE(refused.ok());
  EXPECT_NE(refused.message().find("not allowed"), std::string::npos) << refused.message();
  EXPECT_TRUE(service->Pending().empty());

  service->SetConsent(true);
  EXPECT_TRUE(service->Schedule(Notice("expedition", clock.Now() + 30min)).ok());
  // An empty id is refused even with consent, and the pending list below shows that nothing was
  // added.
  EXPECT_FALSE(service->Schedule(Notice("", clock.Now() + 30min)).ok());
  EXPECT_EQ(Ids(service->Pending()), std::vector<std::string>{"expedition"});
}

TEST_F(LocalNotificationServiceTest, NoticesAreDeliveredWhenTheClockPassesTheirTime) {
  service->SetConsent(true);
  ASSERT_TRUE(service->Schedule(Notice("visitor", clock.Now() + 2h)).ok());
  ASSERT_TRUE(service->Schedule(Notice("expedition", clock.Now() + 30min)).ok());
  // Scheduling an id again overwrites its time, so two notices are pending, not three, and the 30
  // minute time no longer counts.
  ASSERT_TRUE(service->Schedule(Notice("expedition", clock.Now() + 1h)).ok());  // replaces
  EXPECT_EQ(Ids(service->Pending()), (std::vector<std::string>{"expedition", "visitor"}));

  // A notice whose time equals the current time is already due.
  clock.Advance(1h);  // exactly the expedition's time
  EXPECT_EQ(Ids(service->Delivered()), std::vector<std::string>{"expedition"});
  EXPECT_EQ(Ids(service->Pending()), std::vector<std::string>{"visitor"});

  service->ClearDelivered();
  EXPECT_TRUE(service->Delivered().empty());
  EXPECT_EQ(Ids(service->Pending()), std::vector<std::string>{"visitor"});
}

TEST_F(LocalNotificationServiceTest, CancellingAllPendingKeepsWhatWasDelivered) {
  service->SetConsent(true);
  // A time in the past is accepted and the notice counts as delivered at once, without the clock
  // moving.
  ASSERT_TRUE(service->Schedule(Notice("old", clock.Now() - 1min)).ok());
  ASSERT_TRUE(service->Schedule(Notice("expedition", clock.Now() + 1h)).ok());
  ASSERT_TRUE(service->Schedule(Notice("visitor", clock.Now() + 2h)).ok());
  service->Cancel("visitor");
  EXPECT_EQ(Ids(service->Pending()), std::vector<std::string>{"expedition"});
  service->CancelAllPending();
  EXPECT_TRUE(service->Pending().empty());
  EXPECT_EQ(Ids(service->Delivered()), std::vector<std::string>{"old"});
}

TEST_F(LocalNotificationServiceTest, ConsentAndNoticesSurviveARestart) {
  service->SetConsent(true);
  const LocalNotification expedition = Notice("expedition", clock.Now() + 90min);
  ASSERT_TRUE(service->Schedule(expedition).ok());
  Restart();
  EXPECT_TRUE(service->HasConsent());
  // Compares whole notices, so the texts and the time must survive the file as well as the id.
  EXPECT_EQ(service->Pending(), std::vector<LocalNotification>{expedition});

  service->SetConsent(false);  // revoking drops what still waits
  EXPECT_TRUE(service->Pending().empty());
  // The second restart shows that the withdrawal itself was stored, not just applied in memory.
  Restart();
  EXPECT_FALSE(service->HasConsent());
  EXPECT_TRUE(service->Pending().empty());
}

TEST_F(LocalNotificationServiceTest, ACorruptFileIsKeptAsideAndTheServiceStartsFresh) {
  // Three kinds of damage: valid JSON with a number as an id, valid JSON with a string as the
  // consent flag, and text that does not parse.
  for (const char* bad : {R"({"format": 1, "consent": true, "notifications": [{"id": 3}]})",
                          R"({"format": 1, "consent": "yes", "notifications": []})", "[[["}) {
    dir.Files().Write(LocalNotificationService::kFileName, bad);
    // The capture has to exist before Restart, because the warning is logged while the service is
    // being constructed.
    const testing::LogCapture log;
    Restart();
    EXPECT_FALSE(service->HasConsent()) << bad;
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "notifications.json.corrupt-")) << log.Dump();
    // The service must stay usable after the damaged file has been put aside.
    service->SetConsent(true);
    EXPECT_TRUE(service->Schedule(Notice("expedition", clock.Now() + 1h)).ok());
  }
}

TEST_F(LocalNotificationServiceTest, PermissionIsGrantedThroughTheQueue) {
  std::optional<bool> granted;
  service->RequestPermission([&](bool answer) { granted = answer; });
  EXPECT_FALSE(granted.has_value());
  queue.Drain();
  // An optional that is still empty does not equal true, so this also fails if no answer came.
  EXPECT_EQ(granted, true);
}

TEST(FakeLocalNotificationsTest, PermissionIsScriptableAndCallsAreCounted) {
  FakeClock clock;
  FakeLocalNotifications notifications(clock);
  notifications.Calls().Hold();
  std::vector<bool> answers;
  notifications.RequestPermission([&](bool granted) { answers.push_back(granted); });
  // Changed between the two requests while both are held. Both get false, which shows that the
  // answer is looked up at release and not when asked.
  notifications.SetPermissionAnswer(false);
  notifications.RequestPermission([&](bool granted) { answers.push_back(granted); });
  EXPECT_TRUE(answers.empty());
  notifications.Calls().ReleaseAll();
  EXPECT_EQ(answers, (std::vector<bool>{false, false}));  // answered with the script at release

  // Refused for lack of consent; this is the one refusal counted below.
  EXPECT_FALSE(notifications.Schedule(Notice("expedition", clock.Now() + 1h)).ok());
  notifications.SetConsent(true);
  EXPECT_TRUE(notifications.Schedule(Notice("expedition", clock.Now() + 1h)).ok());
  // Goes an hour past the notice's time, so it is delivered before the two clearing calls are
  // counted.
  clock.Advance(2h);
  EXPECT_EQ(Ids(notifications.Delivered()), std::vector<std::string>{"expedition"});
  notifications.ClearDelivered();
  notifications.CancelAllPending();
  EXPECT_EQ(notifications.RefusedSchedules(), 1);
  EXPECT_EQ(notifications.ClearDeliveredCount(), 1);
  EXPECT_EQ(notifications.CancelAllCount(), 1);
  EXPECT_TRUE(notifications.Delivered().empty());
}

}  // namespace
}  // namespace anvil
