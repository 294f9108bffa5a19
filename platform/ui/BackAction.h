#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class Button;
class Engine;

// Marks a window, dialog or overlay panel that the back key (Escape) closes: pressing it
// presses `button` (the window's close button, the dialog's "no") as a click would, or hides
// the object when there is none. The game manager asks for the topmost one on screen (the last
// drawn of the live canvases) and quits only when none is open. Added by the widget factory to
// every window and dialog and by the overlay presenter to its panels. Its opening is told to
// the scene's EventSystem, whose window-opened event closes the item tooltip.
class BackAction : public Component {
 public:
  Button* button = nullptr;  // set in the scene

  // The back key's target: the topmost open window or dialog, or nullptr when none is open.
  static BackAction* Topmost(Engine& engine);

  // Closes the window as its button would.
  void Back();
  // Whether it is on screen and can be closed now.
  bool IsOpen() const;

 protected:
  // Opening tells the scene's EventSystem (onWindowOpened).
  void OnEnable() override;
};

}  // namespace anvil
