#pragma once

#include <set>

#include "platform/engine/KeyCode.h"

namespace anvil {

// The state of the keys, as the front end (or a test) reports them. "Held" lasts from the
// press to the release; "went down" lasts for the frame of the press and "went up" for the
// frame of the release.
class Input {
 public:
  // Reported by the front end.
  void PressKey(KeyCode key);
  void ReleaseKey(KeyCode key);

  // Read by the game.
  bool GetKey(KeyCode key) const { return held_.contains(key); }
  bool GetKeyDown(KeyCode key) const { return wentDown_.contains(key); }
  bool GetKeyUp(KeyCode key) const { return wentUp_.contains(key); }

  // Called by the engine loop at the end of every frame.
  void EndFrame() {
    wentDown_.clear();
    wentUp_.clear();
  }

 private:
  std::set<KeyCode> held_;
  std::set<KeyCode> wentDown_;
  std::set<KeyCode> wentUp_;
};

}  // namespace anvil
