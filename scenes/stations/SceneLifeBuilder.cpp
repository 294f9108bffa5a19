#include "scenes/stations/SceneLifeBuilder.h"

#include <string>
#include <vector>

#include "core/Controller.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/SpriteRenderer.h"
#include "scenes/stations/ShopFloorBuilder.h"

namespace anvil {

namespace {

std::vector<GameObject*> StationViews(Scene& scene) {
  std::vector<GameObject*> views;
  GameObject* shop = scene.Find("Shop");
  if (!shop) return views;
  for (const auto& child : shop->children()) {
    if (child->name.rfind("Station_", 0) == 0) views.push_back(child.get());
  }
  return views;
}

// What a season's pieces are laid into: the station's own winter scenery, which the season
// switch shows in winter only, or for spring a group of the station's own that the switch hides
// in winter (made here, and handed to the switch, when the station has none).
GameObject* SeasonParent(Scene& scene, GameObject& view, LifeValues::Season season) {
  if (season == LifeValues::Season::kAlways) return &view;
  const std::string station = view.name.substr(std::string("Station_").size());
  Controller* seasons =
      scene.Find("Shop") ? scene.Find("Shop")->GetComponent<Controller>() : nullptr;
  if (season == LifeValues::Season::kWinter) {
    GameObject* winter = view.FindChild("Winter_" + station);
    return winter ? winter : nullptr;
  }
  if (GameObject* spring = view.FindChild("Spring_" + station)) return spring;
  if (!seasons || seasons->spring) return nullptr;  // the switch already shows another spring
  GameObject* spring = scene.CreateObject("Spring_" + station, &view);
  spring->transform.size = view.transform.size;
  seasons->spring = spring;
  spring->SetActive(!seasons->seasonState);
  return spring;
}

}  // namespace

void SceneLifeBuilder::Build(Scene& scene) const {
  const std::vector<GameObject*> views = StationViews(scene);
  for (const LifeValues::Piece& piece : values_.pieces) {
    if (piece.station < 0 || static_cast<std::size_t>(piece.station) >= views.size()) continue;
    GameObject* parent = SeasonParent(scene, *views[piece.station], piece.season);
    if (!parent) continue;  // a season the station does not change with
    GameObject* object = scene.CreateObject(kPrefix + piece.name, parent);
    object->transform.size = piece.size;
    object->transform.localPosition = {piece.position.x - ShopFloorBuilder::kStationWidth * 0.5f,
                                       piece.position.y - ShopFloorBuilder::kStationHeight * 0.5f,
                                       0.0f};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = piece.sprite;
    sprite->sortingOrder = piece.sortingOrder;
    sprite->color.a = piece.alpha;
    auto* motion = object->AddComponent<IdleMotion>();
    motion->kind = piece.kind;
    motion->amount = piece.amount;
    motion->period = piece.period;
    motion->phase = piece.phase;
    motion->stepsPerSecond =
        piece.stepsPerSecond > 0 ? piece.stepsPerSecond : values_.stepsPerSecond;
    motion->frames = piece.frames;
    motion->rise = piece.rise;
  }
}

}  // namespace anvil
