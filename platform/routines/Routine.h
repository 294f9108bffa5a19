#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "platform/routines/WaitRequest.h"

namespace anvil {

// A resumable routine: a C++20 coroutine that waits in game time. Write it as a function
// returning Routine that uses co_await Wait(seconds), NextFrame(), WaitUntil(...) or awaits
// another Routine (which then runs to its end before this one goes on). Components start
// routines with Component::StartRoutine; the scheduler resumes them once per frame.
class Routine {
 public:
  // Shared by a routine and the routines it awaits: what the innermost one waits for.
  struct State {
    WaitRequest wait;
    std::coroutine_handle<> leaf;
    bool finished = false;
  };

  struct promise_type {
    State* state = nullptr;
    std::coroutine_handle<promise_type> parent;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it, inside the awaiting one, until it ends.
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle awaiting) noexcept;
  void await_resume() const noexcept {}

 private:
  Handle handle_;
};

// Awaitables for the waits a routine can make.
struct WaitAwaiter {
  WaitRequest request;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) noexcept;
  void await_resume() const noexcept {}
};

// Waits `seconds` of game time (stands still while the game is paused).
WaitAwaiter Wait(float seconds);
// Waits `seconds` of unscaled time.
WaitAwaiter WaitRealtime(float seconds);
// Waits until the next frame.
WaitAwaiter NextFrame();
// Waits until `condition` is true; checked once per frame.
WaitAwaiter WaitUntil(std::function<bool()> condition);

}  // namespace anvil
