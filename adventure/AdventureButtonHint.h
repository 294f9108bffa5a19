#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class AdventureManager;
class Text;

// The words beside the HUD's expedition button while the pointer rests on it: the level at
// which expeditions open while they are closed, their name once open. Written each time the
// hint shows, so they follow the button's state and the player's language. Set in the scene on
// the hint the button's HoverHint shows.
class AdventureButtonHint : public Component {
 public:
  AdventureManager* adventureManager = nullptr;  // set in the scene
  Text* text = nullptr;                          // set in the scene

 protected:
  void OnEnable() override;
};

}  // namespace anvil
