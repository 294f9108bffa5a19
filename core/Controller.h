#pragma once

#include "platform/scene/Component.h"

namespace anvil {

class GameObject;

// The scenery's season switch: releasing E turns the street to winter, releasing Q back to
// spring, showing the winter scenery and hiding the spring one (or the reverse). It starts in
// spring. Built with the shop floor, on the shop's own object.
class Controller : public Component {
 public:
  // Set in the scene; either may be missing.
  GameObject* spring = nullptr;
  GameObject* winter = nullptr;
  bool seasonState = false;  // false spring, true winter

  // Switches to winter (true) or spring (false).
  void SetSeason(bool isWinter);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
};

}  // namespace anvil
