/*
 * Drives coroutines from start to destruction, with one heap-allocated Entry for each. Start runs
 * a routine to its first wait, Tick resumes it when a wait is over, and Release destroys its
 * frame. A stop can arrive in the middle of a tick or a step, so an entry is first marked stopped
 * and leaves the list only when Compact runs.
 */
#include "platform/routines/RoutineScheduler.h"

#include <algorithm>

namespace anvil {

// Entries hold raw coroutine handles, which free nothing on their own, so the frames have to be
// destroyed here.
RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = nextId_++;
  entry->owner = owner;
  entry->root = routine.release();
  entry->state = std::make_unique<Routine::State>();
  entry->root.promise().state = entry->state.get();
  entry->state->leaf = entry->root;
  // A routine started during a frame's tick first waits from the next tick on.
  entry->startedInTick = ticking_ ? tickCount_ : 0;
  // The reference survives growth of entries_ by routines started inside Resume, because the
  // vector holds pointers.
  Entry& started = *entry;
  entries_.push_back(std::move(entry));
  Resume(started);
  return started.stopped ? RoutineHandle{} : RoutineHandle{started.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (auto& entry : entries_) {
    if (entry->id == handle.id && !entry->stopped) Release(*entry);
  }
  // Erasing during a tick or a step would shift the entries Tick is indexing, or free one that
  // Resume still uses.
  if (!ticking_ && !resuming_) Compact();
}

void RoutineScheduler::StopAllOf(const Component* owner) {
  for (auto& entry : entries_) {
    if (entry->owner == owner && !entry->stopped) Release(*entry);
  }
  if (!ticking_ && !resuming_) Compact();
}

void RoutineScheduler::StopAll() {
  for (auto& entry : entries_) {
    if (!entry->stopped) Release(*entry);
  }
  if (!ticking_ && !resuming_) Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& entry) { return entry->id == handle.id && !entry->stopped; });
}

std::size_t RoutineScheduler::RunningCount() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& entry) { return !entry->stopped; }));
}

void RoutineScheduler::Tick(float scaledDelta, float unscaledDelta) {
  ++tickCount_;
  ticking_ = true;
  // Routines started while this tick runs are appended and wait for the next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.stopped || entry.startedInTick == tickCount_) continue;
    if (ReadyToResume(entry, scaledDelta, unscaledDelta)) Resume(entry);
  }
  ticking_ = false;
  Compact();
}

bool RoutineScheduler::ReadyToResume(Entry& entry, float scaledDelta, float unscaledDelta) const {
  WaitRequest& wait = entry.state->wait;
  switch (wait.kind) {
    case WaitRequest::Kind::NextFrame:
      return true;
    case WaitRequest::Kind::GameSeconds:
      // With Wait(0.05) and ticks of 0.02, first 0.03 and then 0.01 is left, and the third tick
      // resumes the routine; the overshoot is dropped.
      wait.remaining -= scaledDelta;
      return wait.remaining <= 0.0f;
    case WaitRequest::Kind::RealtimeSeconds:
      wait.remaining -= unscaledDelta;
      return wait.remaining <= 0.0f;
    case WaitRequest::Kind::Until:
      return !wait.condition || wait.condition();
  }
  return true;
}

void RoutineScheduler::Resume(Entry& entry) {
  Entry* outer = resuming_;
  resuming_ = &entry;
  // Cleared before the step, because the step writes its next request here.
  entry.state->wait = WaitRequest{};
  entry.state->leaf.resume();
  resuming_ = outer;
  // A routine that ended, or was stopped from inside its own step, goes now that it has
  // suspended.
  if (entry.state->finished || entry.root.done() || entry.stopped) Release(entry);
}

void RoutineScheduler::Release(Entry& entry) {
  entry.stopped = true;
  // Destroying a coroutine that is still running is undefined, so it is only marked; Resume calls
  // Release again after putting resuming_ back.
  if (resuming_ == &entry) return;  // destroyed once it suspends
  if (entry.root) {
    entry.root.destroy();
    entry.root = {};
  }
}

void RoutineScheduler::Compact() {
  std::erase_if(entries_, [](const auto& entry) { return entry->stopped && !entry->root; });
}

}  // namespace anvil
