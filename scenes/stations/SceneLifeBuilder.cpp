#include "scenes/stations/SceneLifeBuilder.h"

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/stations/ShopFloorBuilder.h"

namespace anvil {

namespace {

// In front of the station's picture and its props.
constexpr int kLifeSortingOrder = 2;

std::vector<GameObject*> StationViews(Scene& scene) {
  std::vector<GameObject*> views;
  GameObject* shop = scene.Find("Shop");
  if (!shop) return views;
  for (const auto& child : shop->children()) {
    if (child->name.rfind("Station_", 0) == 0) views.push_back(child.get());
  }
  return views;
}

}  // namespace

void SceneLifeBuilder::Build(Scene& scene) const {
  const std::vector<GameObject*> views = StationViews(scene);
  for (const LifeValues::Piece& piece : values_.pieces) {
    if (piece.station < 0 || static_cast<std::size_t>(piece.station) >= views.size()) continue;
    GameObject* object = scene.CreateObject(kPrefix + piece.name, views[piece.station]);
    object->transform.size = piece.size;
    object->transform.localPosition = {piece.position.x - ShopFloorBuilder::kStationWidth * 0.5f,
                                       piece.position.y - ShopFloorBuilder::kStationHeight * 0.5f,
                                       0.0f};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = piece.sprite;
    sprite->sortingOrder = kLifeSortingOrder;
    sprite->color.a = piece.alpha;
    auto* motion = object->AddComponent<IdleMotion>();
    motion->kind = piece.kind;
    motion->amount = piece.amount;
    motion->period = piece.period;
    motion->phase = piece.phase;
    motion->stepsPerSecond = values_.stepsPerSecond;
  }
}

}  // namespace anvil
