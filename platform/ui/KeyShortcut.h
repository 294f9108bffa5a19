#pragma once

#include "platform/engine/KeyCode.h"
#include "platform/scene/Component.h"

namespace anvil {

// A key that presses the button on its object, as a click would: the arrow keys move between
// the stations through the HUD's arrows, Home returns to the counters through the home button.
// It acts only while the button is on screen and can be clicked, and never while a window or
// dialog is open (the keys then belong to it), so a key does exactly what the visible button
// does. Added by the HUD's builder.
class KeyShortcut : public Component {
 public:
  KeyCode key = KeyCode::Space;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
