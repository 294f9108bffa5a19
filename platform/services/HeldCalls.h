#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/storage/Status.h"

namespace anvil {

// How the scriptable fakes answer. By default a fake answers inside the call, with success.
// A test that calls Hold() keeps every answer back instead, and later releases each with
// success or fails it with an error text, in the order the calls were made — to check what
// the game does while it waits, and when an answer is late or bad.
class HeldCalls {
 public:
  // Completes a call: success with an ok status, failure with the error.
  using Completion = std::function<void(const Status&)>;

  // Fake side: every answer goes through here.
  void Answer(std::string description, Completion completion);

  // Test side.
  void Hold(bool holding = true) { holding_ = holding; }
  bool IsHolding() const { return holding_; }
  std::size_t PendingCount() const { return pending_.size(); }
  // What the held calls were, oldest first ("OpenSavedGame MY_SAVE_GAME", "Buy 10_Runes" ...).
  std::vector<std::string> Pending() const;
  // Answering the oldest held call; false when none is held.
  bool ReleaseNext();
  bool FailNext(const std::string& error);
  // Answering every call held now (calls they make meanwhile stay held).
  void ReleaseAll();
  void FailAll(const std::string& error);

 private:
  struct Held {
    std::string description;
    Completion completion;
  };
  bool AnswerNext(const Status& status);

  bool holding_ = false;
  std::deque<Held> pending_;
};

}  // namespace anvil
