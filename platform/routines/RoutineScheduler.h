#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/routines/Routine.h"
#include "platform/routines/RoutineHandle.h"

namespace anvil {

class Component;

// Runs every started routine: the engine loop calls Tick once per frame, after the frame
// calls, and the scheduler resumes each routine whose wait is over. Routines belong to a
// component; stopping them (by handle, or all of a component's) destroys them for good.
class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starting and stopping. A routine runs at once up to its first wait.
  RoutineHandle Start(Component* owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  void StopAll();

  // Queries.
  bool IsRunning(RoutineHandle handle) const;
  std::size_t RunningCount() const;

  // One frame: game time advanced by scaledDelta, wall time by unscaledDelta.
  void Tick(float scaledDelta, float unscaledDelta);

 private:
  struct Entry {
    std::uint64_t id = 0;
    Component* owner = nullptr;
    Routine::Handle root;
    std::unique_ptr<Routine::State> state;
    std::uint64_t startedInTick = 0;
    bool stopped = false;
  };

  bool ReadyToResume(Entry& entry, float scaledDelta, float unscaledDelta) const;
  void Resume(Entry& entry);
  void Release(Entry& entry);
  void Compact();

  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  std::uint64_t tickCount_ = 0;
  bool ticking_ = false;
  Entry* resuming_ = nullptr;
};

}  // namespace anvil
