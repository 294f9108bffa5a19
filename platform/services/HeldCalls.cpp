/*
 * Runs completions at once or queues them, oldest first. Turning holding off does not answer what
 * is already queued; those calls still wait for a release or a failure.
 */
#include "platform/services/HeldCalls.h"

namespace anvil {

void HeldCalls::Answer(std::string description, Completion completion) {
  if (holding_) {
    pending_.push_back({std::move(description), std::move(completion)});
    return;
  }
  completion(Status::Ok());
}

std::vector<std::string> HeldCalls::Pending() const {
  std::vector<std::string> descriptions;
  for (const auto& held : pending_) {
    descriptions.push_back(held.description);
  }
  return descriptions;
}

bool HeldCalls::AnswerNext(const Status& status) {
  if (pending_.empty()) {
    return false;
  }
  // Taken off the queue before it runs, because the completion may make another call that is
  // queued, or answer the next one itself.
  Held next = std::move(pending_.front());
  pending_.pop_front();
  next.completion(status);
  return true;
}

bool HeldCalls::ReleaseNext() { return AnswerNext(Status::Ok()); }

bool HeldCalls::FailNext(const std::string& error) { return AnswerNext(Status::Error(error)); }

void HeldCalls::ReleaseAll() {
  // The count is fixed at the start: with two calls held, if the first completion makes a third,
  // two are answered and the third stays.
  for (std::size_t count = pending_.size(); count > 0; --count) {
    ReleaseNext();
  }
}

void HeldCalls::FailAll(const std::string& error) {
  for (std::size_t count = pending_.size(); count > 0; --count) {
    FailNext(error);
  }
}

}  // namespace anvil
