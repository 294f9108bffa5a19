#pragma once

#include "platform/PlatformServices.h"
#include "scenes/values/ShopFloorValues.h"

namespace anvil {

class GameManager;
class Scene;

// Builds the hub of the game scene: the input dispatch (the event system) and the game
// manager with the services, the save controller and its timings from the shop floor's values. The
// first builder the game scene builder runs; every later builder seats its pieces on the
// game manager it returns.
class GameManagerBuilder {
 public:
  GameManagerBuilder(PlatformServices services, const ShopFloorValues& values)
      : services_(services), values_(values) {}

  GameManager& Build(Scene& scene) const;

 private:
  PlatformServices services_;
  const ShopFloorValues& values_;
};

}  // namespace anvil
