#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class GameManager;
class GameObject;
class UIWindow;

// A station's window that belongs to its station: while the camera is at the station and the
// window is closed, the button that opens it shows; when the camera moves on, an open window
// closes. The workstation's builder adds it; the other stations can do the same.
class StationWindow : public Component {
 public:
  // Set in the scene.
  GameManager* gameManager = nullptr;  // the live game manager when unset
  int station = 0;                     // the camera station's index
  UIWindow* window = nullptr;
  GameObject* openButton = nullptr;

  // Whether the camera is at the station (or moving to it).
  bool AtStation() const;

 protected:
  void Update(float deltaTime) override;

 private:
  int lastStation_ = -1;
};

}  // namespace anvil
