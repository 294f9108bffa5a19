#pragma once

#include <functional>
#include <memory>

#include "platform/tween/TweenControls.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

class Sequence;

// A game component's grip on one sequence: build its timeline, then control it like a
// tween. Converts to a TweenHandle, so fields that keep "the running animation" take either.
class SequenceHandle final : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence);

  operator TweenHandle() const;  // NOLINT: a sequence is a tween

  // Building, before the sequence plays. A tween that cannot be placed (already started,
  // in another sequence, ended) is left out with a warning in the log.
  SequenceHandle& Append(const TweenHandle& tween);
  SequenceHandle& Join(const TweenHandle& tween);
  SequenceHandle& Insert(float at, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  SequenceHandle& PrependInterval(float seconds);
  SequenceHandle& AppendCallback(std::function<void()> callback);
  SequenceHandle& InsertCallback(float at, std::function<void()> callback);

 private:
  std::shared_ptr<Sequence> LockSequence() const;
};

}  // namespace anvil
