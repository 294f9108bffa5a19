#pragma once

#include <optional>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/RaycastResult.h"

namespace anvil {

class Camera;
class Engine;

// Finds what lies under a screen point, front to back: first the UI (canvases from the
// highest sort order down; within a canvas later siblings before earlier ones and children
// before their parent; only live, enabled raycast-target graphics, inside their scroll
// viewports, under no fading group that lets the pointer through), then the world clickables
// seen through the camera. Used by the EventSystem.
class Raycaster {
 public:
  // Everything under `screenPoint`, topmost first. With no camera given, the main camera.
  static std::vector<RaycastResult> RaycastAll(Engine& engine, Vector2 screenPoint,
                                               Camera* camera = nullptr);
  // Only the topmost of them, the first RaycastAll would give; none when nothing is hit.
  static std::optional<RaycastResult> Topmost(Engine& engine, Vector2 screenPoint,
                                              Camera* camera = nullptr);

 private:
  static void RaycastCanvases(Engine& engine, Vector2 screenPoint, std::vector<RaycastResult>& hits,
                              bool firstOnly);
  static void RaycastWorld(Engine& engine, Vector2 screenPoint, Camera* camera,
                           std::vector<RaycastResult>& hits);
};

}  // namespace anvil
