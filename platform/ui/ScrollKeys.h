#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class ScrollView;

// The arrow keys on a long list: while the list's window is the topmost one open, Up and Down
// scroll the list by one step. Put on the window's object (the one its back key closes) by the
// builders of windows with a list too long to show at once, such as the quest window.
class ScrollKeys : public Component {
 public:
  ScrollView* scrollView = nullptr;  // set in the scene
  float step = 96.0f;                // pixels per key press

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
