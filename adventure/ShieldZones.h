#pragma once

#include <string>
#include <vector>

#include "platform/math/Vector2.h"

namespace anvil {

// The chest zones painted on the roulette's shield: each a sector of a ring, between two
// angles (degrees clockwise from the face's +x axis while the shield stands at rotation zero)
// and two radii, in the face's own pixels around its centre. Everything else on the face wins
// nothing. Also turns points between the world and the face of a shield that stands turned
// and scaled. Read from the art's manifest for the roulette's builder; the dagger asks it
// where it sits.
class ShieldZones {
 public:
  struct Zone {
    std::string name;  // "Chest_1" ... "Chest_4"
    float fromDegrees = 0.0f;
    float toDegrees = 0.0f;
    float innerRadius = 0.0f;
    float outerRadius = 0.0f;
    int grade = 0;  // the chest it wins, 0 .. 3
  };

  std::vector<Zone> zones;

  // The first zone, in list order, under a point of the face; none off every zone.
  const Zone* ZoneAt(Vector2 facePoint) const;

  // A world point as a point of the face of a shield centred at `centre`, turned by `degrees`
  // (clockwise) and scaled by `scale`; and back.
  static Vector2 ToFace(Vector2 world, Vector2 centre, float degrees, float scale);
  static Vector2 ToWorld(Vector2 face, Vector2 centre, float degrees, float scale);
};

}  // namespace anvil
