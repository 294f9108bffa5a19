/*
 * Exercises the two in-app purchase stores through the events they send, gathered as lines of text
 * in a log. The local store puts up a confirmation overlay, and the pressed button comes back
 * through the service queue, so a test has to drain the queue before it can see an outcome. The
 * scripted store uses no overlay: it answers inside Buy, or later when its held calls are
 * released.
 */
#include <gtest/gtest.h>

#include "platform/services/FakeInAppPurchases.h"
#include "platform/services/LocalInAppPurchases.h"

namespace anvil {
namespace {

// Every purchase event a store sends, as "completed X" or "failed X: reason".
class PurchaseLog {
 public:
  // Both listeners capture this, so the log must stay at its address for as long as the store can
  // send events.
  explicit PurchaseLog(InAppPurchases& store) {
    store.PurchaseCompleted().AddListener(
        [this](const std::string& id) { events.push_back("completed " + id); });
    store.PurchaseFailed().AddListener([this](const std::string& id, const std::string& reason) {
      events.push_back("failed " + id + ": " + reason);
    });
  }
  std::vector<std::string> events;
};

class LocalInAppPurchasesTest : public ::testing::Test {
 protected:
  // Initialize leaves a completion in the queue, and draining it here finishes the start before a
  // test goes on.
  void Start() {
    store.Initialize(nullptr);
    queue.Drain();
  }
  // Button is an index into the overlay's buttons, 0 for Buy and 1 for Cancel, or kDismissed.
  // Close only queues the answer, so the drain is what makes the store send its event.
  void Press(int button) {
    const OverlayItem* confirm = overlays.Newest(OverlayKind::Purchase);
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(overlays.Close(confirm->id, button).ok());
    queue.Drain();
  }

  // Order matters: each later member is built on references to earlier ones and is destroyed
  // before them.
  ServiceQueue queue;
  OverlayQueue overlays{queue};
  LocalInAppPurchases store{overlays, queue};
  PurchaseLog log{store};
};

TEST_F(LocalInAppPurchasesTest, AConfirmedPurchaseCompletesAndACancelledOneFails) {
  Start();
  EXPECT_TRUE(store.IsInitialized());
  store.Buy("10_Runes");
  const OverlayItem* confirm = overlays.Newest(OverlayKind::Purchase);
  ASSERT_NE(confirm, nullptr);
  // The product by the name the vendor's store panel gives it, and its price.
  EXPECT_NE(confirm->message.find("10 runes for $0.99?"), std::string::npos) << confirm->message;
  // The raw product id must not reach the player.
  EXPECT_EQ(confirm->message.find("10_Runes"), std::string::npos) << confirm->message;
  EXPECT_NE(confirm->message.find("no real money"), std::string::npos);
  EXPECT_EQ(confirm->buttons, (std::vector<std::string>{"Buy", "Cancel"}));
  Press(0);

  store.Buy("1_Gold");
  Press(1);
  store.Buy("3_Gold");
  // Closing the overlay without a button counts as a cancel.
  Press(OverlayQueue::kDismissed);

  EXPECT_EQ(log.events, (std::vector<std::string>{"completed 10_Runes",
                                                  "failed 1_Gold: cancelled by the player",
                                                  "failed 3_Gold: cancelled by the player"}));
}

TEST_F(LocalInAppPurchasesTest, PurchasesThatCannotStartFailLaterWithTheReason) {
  store.Buy("10_Runes");            // before the store started
  EXPECT_TRUE(log.events.empty());  // answers come later, never inside Buy
  Start();
  store.Buy("1000_Runes");
  // This purchase is accepted and left unanswered, so it blocks the next one and adds no event to
  // the log.
  store.Buy("5_Gold");
  store.Buy("50_Runes");  // while 5_Gold waits for confirmation
  queue.Drain();
  EXPECT_EQ(log.events,
            (std::vector<std::string>{"failed 10_Runes: the store has not started",
                                      "failed 1000_Runes: unknown product '1000_Runes'",
                                      "failed 50_Runes: another purchase is in progress"}));
  // Only the confirmation for 5_Gold is up; the refused purchases opened none.
  EXPECT_EQ(overlays.Items().size(), 1u);
  for (const auto& product : StoreProducts::kProducts) {
    EXPECT_TRUE(store.HasProduct(product.id)) << product.id;
  }
}

TEST(LocalInAppPurchasesLifetimeTest, ACompletionQueuedAfterTheStoreIsGoneDoesNothing) {
  ServiceQueue queue;
  OverlayQueue overlays{queue};
  {
    LocalInAppPurchases store{overlays, queue};
    store.Initialize(nullptr);
  }
  // The queued completion still runs and is counted, although its store has been destroyed.
  EXPECT_EQ(queue.Drain(), 1u);  // would touch the destroyed store without the guard
}

TEST(FakeInAppPurchasesTest, CompletesAtOnceOrAsScripted) {
  FakeInAppPurchases store;
  PurchaseLog log(store);
  store.Buy("10_Gold");
  store.FailPurchases("card declined");
  store.Buy("30_Runes");
  // Clearing the script lets later purchases complete again.
  store.FailPurchases(std::nullopt);
  store.Calls().Hold();
  store.Buy("100_Runes");
  store.Buy("50_Runes");
  EXPECT_EQ(store.Calls().Pending(), (std::vector<std::string>{"Buy 100_Runes", "Buy 50_Runes"}));
  // Held calls are answered oldest first: 100_Runes fails here and 50_Runes completes on the next
  // line.
  store.Calls().FailNext("network down");
  store.Calls().ReleaseNext();
  store.Calls().Hold(false);
  store.SetInitialized(false);
  store.Buy("1_Gold");

  EXPECT_EQ(log.events,
            (std::vector<std::string>{"completed 10_Gold", "failed 30_Runes: card declined",
                                      "failed 100_Runes: network down", "completed 50_Runes",
                                      "failed 1_Gold: the store has not started"}));
  // Started counts refused and failed purchases too, one for each of the five Buy calls.
  EXPECT_EQ(store.Started().size(), 5u);
}

}  // namespace
}  // namespace anvil
