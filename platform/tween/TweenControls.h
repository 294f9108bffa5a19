#pragma once

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace anvil {

class Tween;

// What every tween handle offers, shared by TweenHandle and SequenceHandle: settings that
// chain (`Move(...).SetEase(Ease::OutBack).OnComplete(...)`), control and state. A handle
// holds a weak reference: once its tween has been killed (or has completed and gone) every
// call does nothing and the queries report an ended tween. Controls act on tweens that are
// not inside a sequence; a tween inside one follows its sequence and can only be killed.
template <class Self>
class TweenControls {
 public:
  // Settings, made before the tween plays. Delay and loops of a tween inside a sequence are
  // fixed once it is placed.
  Self& SetEase(Ease ease);
  Self& SetDelay(float seconds);
  Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);  // -1: without end
  Self& SetRelative(bool relative = true);
  Self& SetUnscaledTime(bool unscaled = true);
  Self& SetAutoKill(bool autoKill);
  Self& SetTarget(const void* target);

  // Callbacks; each replaces the one set before.
  Self& OnStart(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);
  Self& OnStepComplete(std::function<void()> callback);
  Self& OnComplete(std::function<void()> callback);
  Self& OnKill(std::function<void()> callback);

  // Control. Kill leaves the values where they are; Complete jumps to the end values, fires
  // OnComplete once and (with auto-kill) kills; an endless tween completes with the loop it
  // is in. Kill(true) completes, then kills. Restart rewinds to the start values and plays.
  void Play() const;
  void Pause() const;
  void Restart() const;
  void Complete() const;
  void Kill(bool complete = false) const;

  // State.
  bool IsActive() const;   // not killed
  bool IsPlaying() const;  // active, not paused, not complete
  bool IsComplete() const;
  float Elapsed() const;                           // seconds played after the delay, loops included
  float Duration(bool includeLoops = true) const;  // without the delay; -1 without end

 protected:
  TweenControls() = default;
  explicit TweenControls(std::weak_ptr<Tween> tween) : tween_(std::move(tween)) {}

  std::shared_ptr<Tween> Lock() const { return tween_.lock(); }

 private:
  friend class SequenceHandle;

  Self& self() { return static_cast<Self&>(*this); }
  template <class Change>
  Self& Modify(Change&& change);

  std::weak_ptr<Tween> tween_;
};

}  // namespace anvil
