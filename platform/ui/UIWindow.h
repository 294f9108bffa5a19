#pragma once

#include "platform/events/Event.h"
#include "platform/scene/Component.h"

namespace anvil {

class FadingGroup;

// The UI kit's window: the inventory, the shop, the notification box, every panel the game
// opens and closes. A window is visible while its object is active and it is not hiding.
// With a fade duration it fades in and out through a fading group on its object (taking no
// clicks while it fades out); without one it appears and goes at once. Hiding a window raises
// onHide and tells the scene's EventSystem, whose window-hidden event the game manager uses to
// close the item tooltip. Used by scene builders and the game's managers.
class UIWindow : public Component {
 public:
  float fadeDuration = 0.0f;  // seconds of wall-clock time; 0 shows and hides at once
  Event<> onShow;
  Event<> onHide;

  // Showing and hiding. Show on a visible window and Hide on a hidden one change nothing.
  void Show();
  void Hide();
  void Toggle();
  bool IsVisible() const;

 private:
  FadingGroup& Group();
  void NotifyHidden();

  bool hiding_ = false;
};

}  // namespace anvil
