#include "platform/physics/PhysicsWorld.h"

namespace anvil {

void PhysicsWorld::Step(const std::vector<Scene*>& /*scenes*/) {}

}  // namespace anvil
