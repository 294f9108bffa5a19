#pragma once

#include <cstdint>

#include "platform/engine/KeyCode.h"
#include "platform/scene/Component.h"

namespace anvil {

// A key that presses the button on its object, as a click would: the arrow keys move between
// the stations through the HUD's arrows, Home returns to the counters through the home button,
// Space strikes at the grinding wheel. It acts only while the button is on screen and can be
// clicked, and while a window or dialog is open only when the button is on the topmost one
// (the keys then belong to it), so a key does exactly what the visible button does. One press
// presses once: a button that a press brings on screen is not pressed by that same press.
// Added by the scene builders.
class KeyShortcut : public Component {
 public:
  KeyCode key = KeyCode::Space;

 protected:
  void OnEnable() override;
  void Update(float deltaTime) override;

 private:
  std::uint64_t enabledAtFrame_ = 0;
};

}  // namespace anvil
