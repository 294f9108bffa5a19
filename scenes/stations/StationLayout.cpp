/*
 * Finds a station's index, view and props by name, and makes the controls, click areas, hint,
 * effects and keys that the station builders put on top of them. The lookups rebuild the object
 * names the shop floor gave, so the floor has to be built before they can succeed. Controls start
 * hidden and are handed, with the station's index, to a StationControls component through
 * MakeKeys, which both kinds of keys share.
 */
#include "scenes/stations/StationLayout.h"

#include "core/GameManager.h"
#include "crafting/StationControls.h"
#include "platform/animation/ParticleHandle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/CanvasOrder.h"
#include "scenes/stations/ShopFloorBuilder.h"

namespace anvil {

namespace {

constexpr Rect kHintRect{270.0f, 110.0f, 740.0f, 56.0f};
constexpr Color kHintBack{0.1f, 0.06f, 0.03f, 0.72f};
constexpr UiFactory::TextLook kHintLook{20, UiFactory::kLabel, TextAnchor::MiddleCenter, true};

}  // namespace

GameObject* StationLayout::Canvas() const {
  Scene& scene = game_.gameObject().scene();
  // The canvas is looked up in the scene rather than kept here, so separate layouts over the same
  // scene share one canvas.
  if (GameObject* canvas = scene.Find(kCanvas)) return canvas;
  return ui_.MakeCanvas(kCanvas, CanvasOrder::kStations, texts_);
}

int StationLayout::StationIndex(const std::string& station) const {
  const std::string marker = "CameraPosition_" + station;
  for (std::size_t i = 0; i < game_.cameraPosition.size(); ++i) {
    // Empty entries are skipped but still count, so the result stays a valid index into
    // cameraPosition.
    if (game_.cameraPosition[i] && game_.cameraPosition[i]->name == marker) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

GameObject* StationLayout::View(const std::string& station) const {
  return game_.gameObject().scene().Find("Station_" + station);
}

GameObject* StationLayout::Prop(const std::string& station, const std::string& prop) const {
  GameObject* view = View(station);
  return view ? view->FindChild("Prop_" + prop) : nullptr;
}

Rect StationLayout::ScreenRect(const GameObject& prop) {
  const Transform& t = prop.transform;
  // Undoes the shop floor's placement: adds back half the view, then steps from the pivot to the
  // top left corner. A 64 by 80 prop at local (-540, -160) with pivot (0.5, 1) gives left 68 and
  // top 120. Rotation is not taken into account.
  const float left =
      t.localPosition.x + ShopFloorBuilder::kStationWidth * 0.5f - t.pivot.x * t.size.x;
  const float top =
      t.localPosition.y + ShopFloorBuilder::kStationHeight * 0.5f - t.pivot.y * t.size.y;
  return {left, top, t.size.x, t.size.y};
}

GameObject* StationLayout::Controls(const std::string& name, GameObject* canvas) const {
  GameObject* controls =
      ui_.MakeObject(name, canvas ? canvas : Canvas(), {0.0f, 0.0f, 1280.0f, 720.0f});
  controls->SetActive(false);
  return controls;
}

Button* StationLayout::HitButton(const std::string& name, GameObject* parent,
                                 const Rect& rect) const {
  Button* button = ui_.MakeButton(name, parent, rect, {}, {}, {});
  // The image is kept and only its alpha drops to zero, so the button still has its graphic over
  // the art.
  if (auto* image = button->gameObject().GetComponent<Image>()) image->color = Color{1, 1, 1, 0};
  return button;
}

Text* StationLayout::HintLine(GameObject* controls) const {
  Image* back = ui_.MakeImage("HintBack", controls, kHintRect, {}, kHintBack);
  back->raycastTarget = false;
  Text* line = ui_.MakeLabel("Hint", &back->gameObject(),
                             {12.0f, 0.0f, kHintRect.width - 24.0f, kHintRect.height}, kHintLook);
  return line;
}

ParticleHandle* StationLayout::EffectAt(GameObject* view, const std::string& name,
                                        const GameObject& prop, const std::string& particle,
                                        float duration) const {
  GameObject* effect = game_.scene().CreateObject(name, view);
  // The position is copied once and is local to the parent, so the prop should be a direct child
  // of the same view; the effect does not follow a prop that moves later.
  effect->transform.localPosition = prop.transform.localPosition;
  effect->transform.size = {160.0f, 120.0f};
  return effect->AddComponent<ParticleHandle>(particle, duration);
}

int StationLayout::StationKeys(const std::string& name, const std::string& station,
                               GameObject* controls, std::vector<Button*> actions) const {
  return MakeKeys(name, station, controls, std::move(actions))->station;
}

StationControls* StationLayout::KeysAtRest(const std::string& name, const std::string& station,
                                           GameObject* controls) const {
  StationControls* keys = MakeKeys(name, station, controls, {});
  // The rest point is read from the view now. Without a view it keeps the component's own default.
  if (const GameObject* view = View(station)) keys->restPoint = view->WorldPosition();
  return keys;
}

StationControls* StationLayout::MakeKeys(const std::string& name, const std::string& station,
                                         GameObject* controls, std::vector<Button*> actions) const {
  auto* keys = game_.scene().CreateObject(name)->AddComponent<StationControls>();
  keys->gameManager = &game_;
  // An unknown station name is stored as -1, and StationKeys passes that on to its caller.
  keys->station = StationIndex(station);
  keys->view = controls;
  keys->actions = std::move(actions);
  return keys;
}

}  // namespace anvil
