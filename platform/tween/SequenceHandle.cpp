/*
 * Forwards building calls to a sequence it does not own. Each call locks the weak reference, which
 * keeps the sequence alive until the call is done, and does nothing when the sequence is gone. The
 * success flag is dropped and the handle returned, so a chain carries on past a refused step.
 */
#include "platform/tween/SequenceHandle.h"

#include "platform/tween/Sequence.h"

namespace anvil {

SequenceHandle::SequenceHandle(std::weak_ptr<Sequence> sequence)
    : TweenControls(std::weak_ptr<Tween>(sequence.lock())) {}

SequenceHandle::operator TweenHandle() const { return TweenHandle(tween_); }

// The cast needs no run-time check because the constructor takes only a Sequence.
std::shared_ptr<Sequence> SequenceHandle::LockSequence() const {
  return std::static_pointer_cast<Sequence>(Lock());
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  // If Lock yields null, Sequence::CanTake refuses it with a warning.
  if (const auto sequence = LockSequence()) sequence->Append(tween.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (const auto sequence = LockSequence()) sequence->Join(tween.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float at, const TweenHandle& tween) {
  // A negative time is raised to 0 by the sequence.
  if (const auto sequence = LockSequence()) sequence->Insert(at, tween.Lock());
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  if (const auto sequence = LockSequence()) sequence->AppendInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (const auto sequence = LockSequence()) sequence->PrependInterval(seconds);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
  if (const auto sequence = LockSequence()) sequence->AppendCallback(std::move(callback));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
  if (const auto sequence = LockSequence()) sequence->InsertCallback(at, std::move(callback));
  return *this;
}

}  // namespace anvil
