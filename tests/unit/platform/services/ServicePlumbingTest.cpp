/*
 * Tests the parts that carry answers back to callers: a queue of posted functions, a list of
 * on-screen overlays, and a holder that delays or fails calls. Closing an overlay posts its answer
 * to the service queue, so the caller hears of it at the next drain. Held calls need no queue:
 * they are answered directly when released or failed. In both, work added while answers are being
 * delivered waits for a later round.
 */
#include <gtest/gtest.h>

#include "platform/services/HeldCalls.h"
#include "platform/services/OverlayQueue.h"
#include "platform/services/ServiceQueue.h"

namespace anvil {
namespace {

TEST(ServiceQueueTest, DrainRunsWhatWasPostedInOrderAndDefersWhatTheyPost) {
  ServiceQueue queue;
  std::vector<std::string> ran;
  queue.Post([&] { ran.push_back("first"); });
  queue.Post([&] {
    ran.push_back("second");
    queue.Post([&] { ran.push_back("posted while draining"); });
  });
  queue.Post(nullptr);  // ignored

  // Two, because the null post was dropped and the function posted during the drain waits for the
  // next one.
  EXPECT_EQ(queue.Drain(), 2u);
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(queue.PendingCount(), 1u);
  EXPECT_EQ(queue.Drain(), 1u);
  EXPECT_EQ(ran.back(), "posted while draining");
}

class OverlayQueueTest : public ::testing::Test {
 protected:
  ServiceQueue completions;
  OverlayQueue overlays{completions};
};

TEST_F(OverlayQueueTest, ClosingDeliversThePressedButtonAtTheNextDrain) {
  // Buttons are reported by index, so closing with 1 below means "no".
  std::vector<int> answers;
  const OverlayId quit = overlays.Show(OverlayKind::Dialog, "( ! )", "Quit?", {"yes", "no"},
                                       [&](int button) { answers.push_back(button); });
  ASSERT_NE(overlays.Find(quit), nullptr);
  EXPECT_EQ(overlays.Find(quit)->buttons, (std::vector<std::string>{"yes", "no"}));
  EXPECT_TRUE(overlays.IsShowing(OverlayKind::Dialog));

  ASSERT_TRUE(overlays.Close(quit, 1).ok());
  EXPECT_FALSE(overlays.IsShowing(OverlayKind::Dialog));
  EXPECT_TRUE(answers.empty());  // not inside the front end's input handling
  completions.Drain();
  EXPECT_EQ(answers, std::vector<int>{1});
}

TEST_F(OverlayQueueTest, BadClosesAreErrorsAndChangeNothing) {
  int calls = 0;
  const OverlayId ad =
      overlays.Show(OverlayKind::Advertisement, "Ad", "", {"Close"}, [&](int) { ++calls; });
  const OverlayId toast = overlays.ShowToast("Saved", 2.0f);

  // The ad has one button, so index 1 is out of range; -2 is neither an index nor kDismissed, a
  // toast has no button to press, and no overlay has the id 999.
  EXPECT_FALSE(overlays.Close(ad, 1).ok());
  EXPECT_FALSE(overlays.Close(ad, -2).ok());
  EXPECT_FALSE(overlays.Close(toast, 0).ok());
  EXPECT_FALSE(overlays.Close(999, 0).ok());
  EXPECT_EQ(overlays.Items().size(), 2u);

  ASSERT_TRUE(overlays.Close(ad, OverlayQueue::kDismissed).ok());
  EXPECT_FALSE(overlays.Close(ad, 0).ok());  // already closed
  completions.Drain();
  // Neither the refused closes nor the second close reached the callback.
  EXPECT_EQ(calls, 1);
}

TEST_F(OverlayQueueTest, ToastsGoWhenTheirTimeIsUp) {
  overlays.ShowToast("short", 2.0f);
  overlays.Show(OverlayKind::Dialog, "t", "m", {"ok"}, nullptr);
  overlays.ShowToast("long", 3.5f);

  // At 1.9 seconds the 2.0 second toast is still up. The next 0.2 brings the total to 2.1, which
  // ends it and leaves the 3.5 second toast 1.4 to go.
  overlays.Advance(1.9f);
  EXPECT_EQ(overlays.Items().size(), 3u);
  overlays.Advance(0.2f);
  ASSERT_EQ(overlays.Items().size(), 2u);
  EXPECT_EQ(overlays.Newest(OverlayKind::Toast)->message, "long");
  overlays.Advance(10.0f);
  ASSERT_EQ(overlays.Items().size(), 1u);
  // The dialog has no time limit and stays until it is closed.
  EXPECT_EQ(overlays.Items().front().kind, OverlayKind::Dialog);
}

TEST(HeldCallsTest, AnswersAtOnceUnlessHeld) {
  HeldCalls calls;
  std::vector<std::string> outcomes;
  // The inner function copies the name because it can be held long after record returns; outcomes
  // is captured by reference and outlives the calls.
  auto record = [&](std::string name) {
    return [&outcomes, name](const Status& status) {
      outcomes.push_back(name + (status.ok() ? ":ok" : ":" + status.message()));
    };
  };
  calls.Answer("immediate", record("immediate"));
  EXPECT_EQ(outcomes, std::vector<std::string>{"immediate:ok"});

  calls.Hold();
  calls.Answer("Open A", record("a"));
  calls.Answer("Open B", record("b"));
  calls.Answer("Open C", record("c"));
  EXPECT_EQ(calls.Pending(), (std::vector<std::string>{"Open A", "Open B", "Open C"}));

  // Calls are answered oldest first: a fails, b succeeds, and FailAll takes c, the only one left.
  EXPECT_TRUE(calls.FailNext("network down"));
  EXPECT_TRUE(calls.ReleaseNext());
  calls.FailAll("timeout");
  // Returns false when nothing is held.
  EXPECT_FALSE(calls.ReleaseNext());
  EXPECT_EQ(outcomes,
            (std::vector<std::string>{"immediate:ok", "a:network down", "b:ok", "c:timeout"}));
}

TEST(HeldCallsTest, ReleaseAllLeavesCallsMadeMeanwhileHeld) {
  HeldCalls calls;
  calls.Hold();
  int retries = 0;
  // A completion that asks again, as the save controller does while the slot stays shut.
  std::function<void(const Status&)> retry = [&](const Status&) {
    ++retries;
    // The function refers to itself by reference, so retry must outlive the calls that hold a copy
    // of it.
    calls.Answer("retry", retry);
  };
  calls.Answer("first", retry);
  // Releases only what was held when it began. Answering the new retry as well would never end, as
  // each retry asks again.
  calls.ReleaseAll();
  EXPECT_EQ(retries, 1);
  EXPECT_EQ(calls.PendingCount(), 1u);
}

}  // namespace
}  // namespace anvil
