#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace anvil {

// The settings of one tween or sequence, set through its handle before it plays.
struct TweenOptions {
  Ease ease = Ease::OutQuad;  // sequences default to Linear
  float delay = 0.0f;         // seconds before the first loop
  int loops = 1;              // -1 loops without end
  LoopType loopType = LoopType::Restart;
  bool relative = false;         // the end value is added to the start value
  bool unscaledTime = false;     // runs on wall time, ignoring the time scale
  bool autoKill = true;          // killed as soon as it completes
  const void* target = nullptr;  // what the tween moves; TweenManager::KillTweensOf finds it
};

}  // namespace anvil
