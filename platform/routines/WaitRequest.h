#pragma once

#include <functional>

namespace anvil {

// What a suspended routine waits for before it is resumed by the scheduler.
struct WaitRequest {
  enum class Kind {
    NextFrame,        // the next frame, whatever the time scale
    GameSeconds,      // game time, which stands still at time scale 0
    RealtimeSeconds,  // wall time of the engine loop, regardless of the time scale
    Until,            // the first frame on which the condition holds
  };

  Kind kind = Kind::NextFrame;
  float remaining = 0.0f;
  std::function<bool()> condition;
};

}  // namespace anvil
