/*
 * Collects completions and runs them in batches, ignoring empty ones.
 */
#include "platform/services/ServiceQueue.h"

namespace anvil {

void ServiceQueue::Post(std::function<void()> completion) {
  if (completion) {
    pending_.push_back(std::move(completion));
  }
}

std::size_t ServiceQueue::Drain() {
  std::vector<std::function<void()>> due;
  // Swapping first lets a completion post another without disturbing the loop.
  due.swap(pending_);
  for (auto& completion : due) {
    completion();
  }
  return due.size();
}

}  // namespace anvil
