#pragma once

#include <optional>
#include <vector>

#include "platform/events/Event.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class Button;
class GameManager;
class GameObject;

// A station's controls on the screen: shown only while the camera stands at the station, and
// the Space key, which presses the first of the station's action buttons that can be pressed
// (so one key press is one action, however the press changes the buttons), as a click would.
// Space does nothing while a window or dialog is open. A station whose game goes on while the
// player watches it (the grinding wheel, the enchanting table) sets `restPoint`: its controls
// then wait until the camera has come to rest on that point and hide as soon as it moves off.
// onArrive and onLeave are raised as the controls show and hide. Added by the stations'
// builders through the station layout.
class StationControls : public Component {
 public:
  // Set in the scene.
  GameManager* gameManager = nullptr;
  int station = 0;
  GameObject* view = nullptr;        // what shows only at the station
  std::vector<Button*> actions;      // in the order Space tries them
  std::optional<Vector3> restPoint;  // where the camera rests at the station, when it waits
  Event<> onArrive;
  Event<> onLeave;

  // Whether the camera stands at this station (or is on its way there).
  bool AtStation() const;

 protected:
  void Update(float deltaTime) override;

 private:
  // Whether the controls show: at the station, or at rest there when the station waits for it.
  bool ShownHere() const;

  bool shown_ = false;
};

}  // namespace anvil
