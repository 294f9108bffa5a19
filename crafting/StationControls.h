#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;

// A station's controls on the screen: shown only while the camera stands at the station, and
// the Space key, which presses the first of the station's action buttons that can be pressed
// (so one key press is one action, however the press changes the buttons), as a click would.
// Space does nothing while a window or dialog is open. Added by the stations' builders.
class StationControls : public Component {
 public:
  // Set in the scene.
  GameManager* gameManager = nullptr;
  int station = 0;
  GameObject* view = nullptr;    // what shows only at the station
  std::vector<Button*> actions;  // in the order Space tries them

  // Whether the camera stands at this station.
  bool AtStation() const;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
