#include "platform/ui/Canvas.h"

#include <algorithm>
#include <atomic>

#include "platform/engine/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"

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
  KeepDrawOrder();
  return order_;
}

std::span<Graphic* const> Canvas::GraphicsAt(std::size_t index) const {
  return std::span<Graphic* const>(graphics_).subspan(
      graphicsFrom_[index], graphicsFrom_[index + 1] - graphicsFrom_[index]);
}

void Canvas::KeepDrawOrder() const {
  // The stamp is new at any change to the scene's tree, as what the drawers keep with it may
  // lie above the canvas (the fading groups and masks of its ancestors).
  if (stampAt_ != scene().changes()) {
    stampAt_ = scene().changes();
    orderStamp_ = ++lastOrderStamp;
  }
  // The order is the branch's alone: only a change in it, or the canvas's own liveness, which
  // the branch does not hold (an ancestor's activity), alters it.
  const bool live = isActiveAndEnabled();
  if (orderAt_ == gameObject().changesBelow() && orderLive_ == live) return;
  order_.clear();
  graphics_.clear();
  graphicsFrom_.clear();
  if (live) CollectDrawOrder(gameObject(), order_);
  for (const GameObject* object : order_) {
    graphicsFrom_.push_back(graphics_.size());
    for (const auto& component : object->components()) {
      if (auto* graphic = ComponentCast<Graphic>(component.get())) graphics_.push_back(graphic);
    }
  }
  graphicsFrom_.push_back(graphics_.size());
  orderAt_ = gameObject().changesBelow();
  orderLive_ = live;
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
