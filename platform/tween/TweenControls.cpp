/*
 * Passes settings, controls and queries from a handle on to its tween. A call locks the weak
 * reference for as long as it runs, so the tween stays alive even if a callback drops it; with no
 * tween left, controls do nothing and queries return a plain default. Setters go through Modify
 * and return the handle itself, so a chain carries on past an ended tween.
 */
#include "platform/tween/TweenControls.h"

#include <spdlog/spdlog.h>

#include "platform/tween/Sequence.h"
#include "platform/tween/SequenceHandle.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace anvil {

// Runs `change` before returning, and skips it for a missing or killed tween. As the lambda does
// not outlast this call, the callback setters can capture their argument by reference and move it
// into the tween.
template <class Self>
template <class Change>
Self& TweenControls<Self>::Modify(Change&& change) {
  if (const auto tween = Lock(); tween && !tween->killed()) change(*tween);
  return self();
}

// The ease alters the shape of a cycle and not its length, so it may still change inside a
// sequence, unlike delay and loops.
template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  return Modify([ease](Tween& tween) { tween.options.ease = ease; });
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  return Modify([seconds](Tween& tween) {
    if (tween.nested()) {
      spdlog::warn("the delay of a tween inside a sequence is fixed once it is placed");
      return;
    }
    // Written this way round, the comparison turns NaN into 0 as well.
    tween.options.delay = seconds > 0.0f ? seconds : 0.0f;
  });
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType loopType) {
  return Modify([loops, loopType](Tween& tween) {
    if (tween.nested()) {
      spdlog::warn("the loops of a tween inside a sequence are fixed once it is placed");
      return;
    }
    // Any negative count is stored as -1. A 0 is stored as it is, and EffectiveLoops later counts
    // it as 1.
    tween.options.loops = loops < 0 ? -1 : loops;
    tween.options.loopType = loopType;
  });
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
  return Modify([relative](Tween& tween) { tween.options.relative = relative; });
}

template <class Self>
Self& TweenControls<Self>::SetUnscaledTime(bool unscaled) {
  return Modify([unscaled](Tween& tween) { tween.options.unscaledTime = unscaled; });
}

template <class Self>
Self& TweenControls<Self>::SetAutoKill(bool autoKill) {
  return Modify([autoKill](Tween& tween) { tween.options.autoKill = autoKill; });
}

template <class Self>
Self& TweenControls<Self>::SetTarget(const void* target) {
  return Modify([target](Tween& tween) { tween.options.target = target; });
}

template <class Self>
Self& TweenControls<Self>::OnStart(std::function<void()> callback) {
  return Modify([&callback](Tween& tween) { tween.callbacks.onStart = std::move(callback); });
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  return Modify([&callback](Tween& tween) { tween.callbacks.onUpdate = std::move(callback); });
}

template <class Self>
Self& TweenControls<Self>::OnStepComplete(std::function<void()> callback) {
  return Modify(
      [&callback](Tween& tween) { tween.callbacks.onStepComplete = std::move(callback); });
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  return Modify([&callback](Tween& tween) { tween.callbacks.onComplete = std::move(callback); });
}

template <class Self>
Self& TweenControls<Self>::OnKill(std::function<void()> callback) {
  return Modify([&callback](Tween& tween) { tween.callbacks.onKill = std::move(callback); });
}

template <class Self>
void TweenControls<Self>::Play() const {
  if (const auto tween = Lock()) tween->Play();
}

template <class Self>
void TweenControls<Self>::Pause() const {
  if (const auto tween = Lock()) tween->Pause();
}

template <class Self>
void TweenControls<Self>::Restart() const {
  if (const auto tween = Lock()) tween->Restart();
}

template <class Self>
void TweenControls<Self>::Complete() const {
  if (const auto tween = Lock()) tween->Complete();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) const {
  if (const auto tween = Lock()) tween->Kill(complete);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  const auto tween = Lock();
  return tween && !tween->killed();
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  auto tween = Lock();
  if (!tween || tween->killed() || tween->completed()) return false;
  // A tween inside a sequence plays while its outermost sequence does.
  const Tween* outer = tween.get();
  while (outer->parent()) outer = outer->parent();
  // The outermost one is asked for playing(), since Play and Pause do nothing on a nested tween.
  return outer->playing() && !outer->completed() && !outer->killed();
}

template <class Self>
bool TweenControls<Self>::IsComplete() const {
  const auto tween = Lock();
  // False once the last owner has let go of the tween, even if it did complete.
  return tween && tween->completed();
}

template <class Self>
float TweenControls<Self>::Elapsed() const {
  const auto tween = Lock();
  return tween ? static_cast<float>(tween->Elapsed()) : 0.0f;
}

template <class Self>
float TweenControls<Self>::Duration(bool includeLoops) const {
  const auto tween = Lock();
  if (!tween) return 0.0f;
  // A cycle of 0.5 with 4 loops gives 0.5 here and 2 with the loops included.
  if (!includeLoops) return static_cast<float>(tween->CycleDuration());
  const int loops = tween->EffectiveLoops();
  return loops < 0 ? -1.0f : static_cast<float>(tween->CycleDuration() * loops);
}

// Code that includes the header sees declarations alone, so a new handle type needs its own line
// here or its calls will not link.
template class TweenControls<TweenHandle>;
template class TweenControls<SequenceHandle>;

}  // namespace anvil
