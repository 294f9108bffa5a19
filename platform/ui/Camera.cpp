/*
 * Converts between world units and screen pixels around the camera object's position, and picks
 * the main camera by tag, then by depth.
 */
#include "platform/ui/Camera.h"

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"

namespace anvil {

Vector2 Camera::WorldToScreen(const Vector3& world) const {
  const Vector3 centre = gameObject().WorldPosition();
  const Vector2 half = Canvas::kScreenSize * 0.5f;
  // With zoom 2 and the centre at x = 100, world x 150 lands on screen x 640 + 50 * 2 = 740.
  return {half.x + (world.x - centre.x) * zoom, half.y + (world.y - centre.y) * zoom};
}

Vector3 Camera::ScreenToWorld(const Vector2& screen) const {
  const Vector3 centre = gameObject().WorldPosition();
  const Vector2 half = Canvas::kScreenSize * 0.5f;
  // Zoom 0 counts as 1 here to avoid dividing by zero.
  const float scale = zoom == 0.0f ? 1.0f : zoom;
  return {centre.x + (screen.x - half.x) / scale, centre.y + (screen.y - half.y) / scale, 0.0f};
}

Camera* Camera::Main(Engine& engine) {
  Camera* deepest = nullptr;
  // The active scene is searched first: its cameras win ties over the persistent scene's.
  for (Scene* scene : {engine.activeScene(), &engine.persistentScene()}) {
    if (!scene) continue;
    for (Camera* camera : scene->ComponentsInTree<Camera>()) {
      if (!camera->isActiveAndEnabled()) continue;
      if (camera->gameObject().tag == kMainCameraTag) return camera;
      // The strict comparison keeps the camera found first when depths are equal.
      if (!deepest || camera->depth > deepest->depth) deepest = camera;
    }
  }
  return deepest;
}

}  // namespace anvil
