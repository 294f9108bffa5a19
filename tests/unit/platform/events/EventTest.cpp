#include "platform/events/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace anvil {
namespace {

TEST(EventTest, HandlersRunInOrderAndMayBeRemovedDuringAnEvent) {
  Event<int> event;
  std::vector<std::string> calls;
  Event<int>::ListenerId second = 0;
  const auto first = event.AddListener([&](int v) {
    calls.push_back("first " + std::to_string(v));
    event.RemoveListener(second);  // the second must not run in this event
    event.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
  });
  second = event.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });

  event.Invoke(1);
  EXPECT_EQ(calls, std::vector<std::string>{"first 1"});
  event.RemoveListener(first);
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "late 2"}));
  EXPECT_EQ(event.ListenerCount(), 1u);
}

// What the first of three handlers ("a", "b", "c") does while the event runs, and who is
// called in that event and in the next one (none when the event is gone).
struct ReentryCase {
  const char* name;
  std::function<void(std::unique_ptr<Event<>>& event, std::vector<std::string>& calls)> aDoes;
  std::vector<std::string> thisEvent;
  std::optional<std::vector<std::string>> nextEvent;
};

void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

class EventReentryTest : public testing::TestWithParam<ReentryCase> {};

TEST_P(EventReentryTest, ChangesDuringAnEventFollowOneRule) {
  const ReentryCase& c = GetParam();
  auto event = std::make_unique<Event<>>();
  std::vector<std::string> calls;
  bool acted = false;
  const auto a = event->AddListener([&] {
    calls.push_back("a");
    if (acted) return;
    acted = true;
    c.aDoes(event, calls);
  });
  const auto b = event->AddListener([&] { calls.push_back("b"); });
  event->AddListener([&] { calls.push_back("c"); });
  ASSERT_EQ(a, 1u);
  ASSERT_EQ(b, 2u);

  event->Invoke();
  EXPECT_EQ(calls, c.thisEvent);
  ASSERT_EQ(event != nullptr, c.nextEvent.has_value());
  if (!event) return;
  calls.clear();
  event->Invoke();
  EXPECT_EQ(calls, *c.nextEvent);
}

INSTANTIATE_TEST_SUITE_P(
    Reentry, EventReentryTest,
    testing::Values(ReentryCase{"RemovesItself",
                                [](auto& event, auto&) { event->RemoveListener(1); },
                                {"a", "b", "c"},
                                std::vector<std::string>{"b", "c"}},
                    ReentryCase{"RemovesALaterOne",
                                [](auto& event, auto&) { event->RemoveListener(3); },
                                {"a", "b"},
                                std::vector<std::string>{"a", "b"}},
                    ReentryCase{"RemovesEveryone",
                                [](auto& event, auto&) { event->RemoveAllListeners(); },
                                {"a"},
                                std::vector<std::string>{}},
                    ReentryCase{"AddsOne",
                                [](auto& event, auto& calls) {
                                  event->AddListener([&calls] { calls.push_back("d"); });
                                },
                                {"a", "b", "c"},
                                std::vector<std::string>{"a", "b", "c", "d"}},
                    // A click whose handler takes the clicked widget, and so its event, away.
                    ReentryCase{"DestroysTheEvent",
                                [](auto& event, auto&) { event.reset(); },
                                {"a"},
                                std::nullopt}),
    [](const testing::TestParamInfo<ReentryCase>& testCase) {
      return std::string(testCase.param.name);
    });

TEST(EventTest, AnIdRemovesOnlyItsOwnHandlerOnce) {
  Event<int> event;
  int sum = 0;
  const auto first = event.AddListener([&sum](int v) { sum += v; });
  event.RemoveListener(first);
  const auto second = event.AddListener([&sum](int v) { sum += 10 * v; });
  EXPECT_NE(second, first);     // ids are never handed out twice
  event.RemoveListener(first);  // already gone: the newer handler stays
  event.RemoveListener(999);    // never handed out
  event.AddListener(nullptr);   // an empty handler is skipped
  EXPECT_EQ(event.ListenerCount(), 2u);
  event.Invoke(2);
  EXPECT_EQ(sum, 20);
}

// A service returned by value takes its listeners along; the emptied source must not take
// them away when it goes.
TEST(EventTest, AMovedEventKeepsItsHandlersAndIds) {
  std::vector<int> seen;
  auto source = std::make_unique<Event<int>>();
  source->AddListener([&seen](int v) { seen.push_back(v); });
  const auto second = source->AddListener([&seen](int v) { seen.push_back(-v); });
  Event<int> moved(std::move(*source));
  source.reset();
  moved.Invoke(1);
  moved.RemoveListener(second);
  Event<int> assigned;
  assigned.AddListener([&seen](int) { seen.push_back(0); });  // replaced by the assignment
  assigned = std::move(moved);
  EXPECT_EQ(moved.ListenerCount(), 0u);  // NOLINT(bugprone-use-after-move): emptied on purpose
  const auto third = assigned.AddListener([&seen](int v) { seen.push_back(100 * v); });
  EXPECT_GT(third, second);  // ids go on from the source's
  assigned.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, -1, 2, 200}));
}

}  // namespace
}  // namespace anvil
