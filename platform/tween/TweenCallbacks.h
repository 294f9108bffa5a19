#pragma once

#include <functional>

namespace anvil {

// The callbacks a tween or sequence calls while it plays forward: OnStart when it first
// leaves its delay, OnUpdate after every step, OnStepComplete at the end of every loop,
// OnComplete once at the very end, OnKill when it is killed (also after completing).
struct TweenCallbacks {
  std::function<void()> onStart;
  std::function<void()> onUpdate;
  std::function<void()> onStepComplete;
  std::function<void()> onComplete;
  std::function<void()> onKill;
};

}  // namespace anvil
