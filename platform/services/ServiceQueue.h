#pragma once

#include <cstddef>
#include <functional>
#include <vector>

namespace anvil {

// Where the local services leave their completions: nothing they report reaches the game in
// the middle of the call that asked for it. The engine drains the queue once a frame, on the
// game's thread, so every service callback runs there, after the call that started it has
// returned, just as a real platform service answers later.
class ServiceQueue {
 public:
  // Posting a completion to run at the next drain.
  void Post(std::function<void()> completion);

  // Running what was posted before this call, oldest first; completions they post wait for
  // the next drain. Returns how many ran.
  std::size_t Drain();

  std::size_t PendingCount() const { return pending_.size(); }

 private:
  std::vector<std::function<void()>> pending_;
};

}  // namespace anvil
