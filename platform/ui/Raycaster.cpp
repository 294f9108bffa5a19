#include "platform/ui/Raycaster.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/WorldClickable.h"

namespace anvil {

std::vector<RaycastResult> Raycaster::RaycastAll(Engine& engine, Vector2 screenPoint,
                                                 Camera* camera) {
  std::vector<RaycastResult> hits;
  RaycastCanvases(engine, screenPoint, hits);
  RaycastWorld(engine, screenPoint, camera, hits);
  return hits;
}

void Raycaster::RaycastCanvases(Engine& engine, Vector2 screenPoint,
                                std::vector<RaycastResult>& hits) {
  const std::vector<Canvas*> canvases = Canvas::LiveCanvases(engine);
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    const std::vector<GameObject*>& order = (*canvas)->DrawOrder();
    for (auto object = order.rbegin(); object != order.rend(); ++object) {
      for (const auto& component : (*object)->components()) {
        auto* graphic = ComponentCast<Graphic>(component.get());
        if (!graphic || !graphic->IsRaycastHit(screenPoint)) continue;
        hits.push_back({*object, graphic, *canvas, nullptr});
        break;
      }
    }
  }
}

void Raycaster::RaycastWorld(Engine& engine, Vector2 screenPoint, Camera* camera,
                             std::vector<RaycastResult>& hits) {
  if (!camera) camera = Camera::Main(engine);
  if (!camera) return;
  const Vector3 world = camera->ScreenToWorld(screenPoint);
  std::vector<WorldClickable*> found;
  for (Scene* scene : engine.scenes()) {
    for (WorldClickable* clickable : scene->ComponentsInTree<WorldClickable>()) {
      if (!clickable->isActiveAndEnabled() || clickable->gameObject().destroyed()) continue;
      if (clickable->WorldRect().Contains({world.x, world.y})) found.push_back(clickable);
    }
  }
  // Later in the hierarchy is drawn later, so in front; the sorting order comes first.
  std::reverse(found.begin(), found.end());
  std::stable_sort(found.begin(), found.end(),
                   [](const WorldClickable* a, const WorldClickable* b) {
                     return a->SortingOrder() > b->SortingOrder();
                   });
  for (WorldClickable* clickable : found) {
    hits.push_back({&clickable->gameObject(), nullptr, nullptr, clickable});
  }
}

}  // namespace anvil
