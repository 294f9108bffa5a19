#include "platform/ui/Canvas.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace anvil {

namespace {

// The last draw-order stamp given, by any canvas of any engine.
std::atomic<std::uint64_t> lastOrderStamp{0};

bool StartsOwnLayer(const GameObject& object) {
  const Canvas* canvas = object.GetComponent<Canvas>();
  return canvas && canvas->enabled();
}

void CollectDrawOrder(GameObject& object, std::vector<GameObject*>& out) {
  out.push_back(&object);
  for (const auto& child : object.children()) {
    if (!child->activeSelf() || child->destroyed() || StartsOwnLayer(*child)) continue;
    CollectDrawOrder(*child, out);
  }
}

}  // namespace

void Canvas::Awake() {
  // A canvas with no size covers the logical screen from its top-left corner.
  if (transform().size == Vector2{}) {
    transform().size = kScreenSize;
    transform().pivot = {0.0f, 0.0f};
  }
}

const std::vector<GameObject*>& Canvas::DrawOrder() const {
  if (orderAt_ == scene().changes()) return order_;
  order_.clear();
  if (isActiveAndEnabled()) CollectDrawOrder(gameObject(), order_);
  orderAt_ = scene().changes();
  orderStamp_ = ++lastOrderStamp;
  return order_;
}

std::vector<Canvas*> Canvas::LiveCanvases(Engine& engine) {
  std::vector<Canvas*> canvases;
  for (Scene* scene : engine.scenes()) {
    for (Canvas* canvas : scene->ComponentsInTree<Canvas>()) {
      if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
    }
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
  return canvases;
}

Canvas* Canvas::FindTagged(const Scene& scene, std::string_view tag) {
  GameObject* tagged = scene.FindWithTag(tag);
  if (!tagged) return nullptr;
  Canvas* canvas = tagged->GetComponent<Canvas>();
  return canvas && canvas->isActiveAndEnabled() ? canvas : nullptr;
}

}  // namespace anvil
