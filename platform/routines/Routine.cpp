/*
 * Passes control between nested coroutines and records what the innermost one waits for. Awaiting
 * a routine gives it the awaiting one's State and jumps into it; when it ends, FinalAwaiter jumps
 * back to the parent. A timed or conditional wait instead leaves its request in that State and
 * suspends the whole chain.
 */
#include "platform/routines/Routine.h"

#include <spdlog/spdlog.h>

namespace anvil {

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
  promise_type& promise = self.promise();
  if (promise.parent) {
    // The awaiting routine goes on at once, in the same frame.
    promise.state->leaf = promise.parent;
    return promise.parent;
  }
  // With no parent this is the outermost routine, so its end finishes the whole chain; the frame
  // stays suspended until its handle is destroyed.
  if (promise.state) promise.state->finished = true;
  return std::noop_coroutine();
}

// The error stops here: once logged, the routine reaches its final suspend as if it had returned,
// so an awaiting parent carries on.
void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    spdlog::error("a routine ended with an error: {}", e.what());
  } catch (...) {
    spdlog::error("a routine ended with an unknown error");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle awaiting) noexcept {
  promise_type& child = handle_.promise();
  child.state = awaiting.promise().state;
  child.parent = awaiting;
  child.state->leaf = handle_;
  return handle_;
}

void WaitAwaiter::await_suspend(Routine::Handle handle) noexcept {
  Routine::State* state = handle.promise().state;
  state->wait = std::move(request);
  state->leaf = handle;
}

WaitAwaiter Wait(float seconds) {
  return {WaitRequest{WaitRequest::Kind::GameSeconds, seconds, {}}};
}

WaitAwaiter WaitRealtime(float seconds) {
  return {WaitRequest{WaitRequest::Kind::RealtimeSeconds, seconds, {}}};
}

WaitAwaiter NextFrame() { return {WaitRequest{WaitRequest::Kind::NextFrame, 0.0f, {}}}; }

WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {WaitRequest{WaitRequest::Kind::Until, 0.0f, std::move(condition)}};
}

}  // namespace anvil
