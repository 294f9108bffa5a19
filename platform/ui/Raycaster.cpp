#include "platform/ui/Raycaster.h"

#include <algorithm>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/WorldClickable.h"

namespace anvil {

namespace {

// Walks a canvas's drawing order front to back and gives each object with its world rectangle.
// The order lists each object before its children, so each placement is its parent's plus its
// own local offset: the same sums, in the same order, as each object's own WorldRect(), in one
// pass instead of one climb up the parents per object.
class PlacedWalk {
 public:
  template <class Visit>
  void Walk(const std::vector<GameObject*>& order, Visit&& visit) {
    above_.clear();
    for (std::size_t index = 0; index < order.size(); ++index) {
      GameObject* object = order[index];
      while (!above_.empty() && above_.back().object != object->parent()) above_.pop_back();
      Placed placed{object, {}, {}};
      if (above_.empty()) {
        placed.position = object->WorldPosition();
        placed.scale = object->WorldScale();
      } else {
        const Placed& parent = above_.back();
        placed.position = parent.position + object->transform.localPosition.Scaled(parent.scale);
        placed.scale = parent.scale.Scaled(object->transform.localScale);
      }
      above_.push_back(placed);
      visit(index, *object, object->WorldRectAt(placed.position, placed.scale));
    }
  }

 private:
  struct Placed {
    const GameObject* object;
    Vector3 position;
    Vector3 scale;
  };
  std::vector<Placed> above_;
};

}  // namespace

std::optional<RaycastResult> Raycaster::Topmost(Engine& engine, Vector2 screenPoint,
                                                Camera* camera) {
  std::vector<RaycastResult> hits;
  RaycastCanvases(engine, screenPoint, hits, true);
  if (!hits.empty()) return hits.front();
  RaycastWorld(engine, screenPoint, camera, hits);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::vector<RaycastResult> Raycaster::RaycastAll(Engine& engine, Vector2 screenPoint,
                                                 Camera* camera) {
  std::vector<RaycastResult> hits;
  RaycastCanvases(engine, screenPoint, hits, false);
  RaycastWorld(engine, screenPoint, camera, hits);
  return hits;
}

void Raycaster::RaycastCanvases(Engine& engine, Vector2 screenPoint,
                                std::vector<RaycastResult>& hits, bool firstOnly) {
  const std::vector<Canvas*> canvases = Canvas::LiveCanvases(engine);
  PlacedWalk walk;
  std::vector<RaycastResult> inCanvas;
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    // Later in the drawing order is in front: the hits are gathered back to front. Every
    // object of a live canvas's drawing order is live.
    inCanvas.clear();
    walk.Walk((*canvas)->DrawOrder(), [&](std::size_t index, GameObject& object, const Rect& rect) {
      for (Graphic* graphic : (*canvas)->GraphicsAt(index)) {
        if (!graphic->IsRaycastHitIn(screenPoint, rect, true)) continue;
        inCanvas.push_back({&object, graphic, *canvas, nullptr});
        break;
      }
    });
    if (firstOnly && !inCanvas.empty()) {
      hits.push_back(inCanvas.back());
      return;
    }
    hits.insert(hits.end(), inCanvas.rbegin(), inCanvas.rend());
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
