#pragma once

#include <string>

#include "platform/math/Vector3.h"
#include "platform/scene/Component.h"

namespace anvil {

class Scene;

// A walker for the frame benchmark, standing in for the shop's customers: a character with its
// walk cycle crossing the street in front of the shop at a steady pace and turning at the ends,
// or one standing at a counter. It moves and animates the way the customers' walkers will, so
// the benchmark draws what a busy street costs.
class StreetWalker : public Component {
 public:
  // Places a walker of `character` ("villager_farmer") with its feet at `feet` (world units),
  // walking at `speed` units a second (negative: to the left; zero: standing).
  static StreetWalker* Place(Scene& scene, const std::string& character, Vector3 feet, float speed);

  float speed = 0.0f;
  float left = 80.0f;
  float right = 1200.0f;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
