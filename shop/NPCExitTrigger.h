#pragma once

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class GameObject;

// An exit area beyond an end of the street. A walker that walks in on the walking or the
// leaving layer is done: it is moved at once to the parking place and given back to the pool
// that owns it, the ordinary walkers' or the royal walkers', under the pools' node. On each
// exit area's object, with a trigger volume; set up by the street's builder.
class NPCExitTrigger final : public Component {
 public:
  // Set in the scene: the node returned walkers wait under, and where they are parked.
  GameObject* pool = nullptr;
  Vector3 initPos{100.0f, 0.0f, 100.0f};

 protected:
  void OnTriggerEnter(TriggerVolume& other) override;
};

}  // namespace anvil
