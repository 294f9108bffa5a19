#pragma once

#include <vector>

namespace anvil {

class Scene;

// Trigger volumes and ray casts: after every physics step it compares the volumes of the
// live scenes and calls the trigger hooks of their components.
class PhysicsWorld {
 public:
  // One physics step over the given scenes.
  void Step(const std::vector<Scene*>& scenes);
};

}  // namespace anvil
