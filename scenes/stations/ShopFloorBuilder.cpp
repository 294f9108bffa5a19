/*
 * Lays the camera stations out in one row under a single shop object, each a screen-sized picture
 * carrying its scenery, props and furniture boxes as children, and then stands the main camera at
 * the first one. Station values, prop lists and piece lists are matched by index, and that same
 * index orders both the returned views and the markers pushed to the game manager. Prop and piece
 * positions come measured from a corner of the picture and are stored as offsets from its centre.
 */
#include "scenes/stations/ShopFloorBuilder.h"

#include "core/Controller.h"
#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Camera.h"
#include "platform/ui/SpriteRenderer.h"

namespace anvil {

ShopFloorBuilder::Built ShopFloorBuilder::Build(Scene& scene, GameManager& game) const {
  Built built;
  built.shop = scene.CreateObject("Shop");
  auto* seasons = built.shop->AddComponent<Controller>();
  for (std::size_t i = 0; i < values_.stations.size(); ++i) {
    const ShopFloorValues::Station& station = values_.stations[i];
    // Station 0 is centred at x 640, station 1 at 1920 and station 2 at 3200, so neighbouring
    // views touch without overlapping.
    const Vector3 centre{kStationWidth * (static_cast<float>(i) + 0.5f), kStationHeight * 0.5f,
                         0.0f};
    GameObject* art = scene.CreateObject("Station_" + station.name, built.shop);
    art->transform.localPosition = centre;
    art->transform.size = {kStationWidth, kStationHeight};
    art->AddComponent<SpriteRenderer>()->sprite = station.art;
    if (!station.winter.empty()) {
      // Laid over the picture, behind the props; shown in winter only.
      GameObject* winter = scene.CreateObject("Winter_" + station.name, art);
      winter->transform.size = {kStationWidth, kStationHeight};
      winter->AddComponent<SpriteRenderer>()->sprite = station.winter;
      winter->SetActive(false);
      seasons->winter = winter;
    }
    // The prop and piece lists may be shorter than the station list; stations past their end
    // simply get none.
    if (i < props_.byStation.size()) PlaceProps(scene, *art, props_.byStation[i]);
    if (i < props_.piecesByStation.size()) PlacePieces(scene, *art, props_.piecesByStation[i]);
    built.stations.push_back(art);
    GameObject* marker = scene.CreateObject("CameraPosition_" + station.name, built.shop);
    marker->transform.localPosition = centre;
    game.cameraPosition.push_back(marker);
  }
  GameObject* cameraObject = scene.CreateObject("Main Camera");
  cameraObject->tag = Camera::kMainCameraTag;
  // front() needs at least one marker, so the shop's values must hold at least one station.
  cameraObject->transform.localPosition = game.cameraPosition.front()->WorldPosition();
  cameraObject->AddComponent<Camera>();
  game.mainCamera = cameraObject;
  return built;
}

void ShopFloorBuilder::PlaceProps(Scene& scene, GameObject& station,
                                  const std::vector<StationProps::Prop>& props) const {
  // Props sit in front of their station's picture; those a feature brings out stay hidden.
  for (const StationProps::Prop& prop : props) {
    GameObject* object = scene.CreateObject(kPropPrefix + prop.name, &station);
    object->transform.size = prop.size;
    // The pivot comes in pixels and is stored as a fraction of the size: (32, 80) on a 64 by 80
    // prop becomes (0.5, 1). Neither side of the size may be zero.
    object->transform.pivot = {prop.pivot.x / prop.size.x, prop.pivot.y / prop.size.y};
    object->transform.localPosition = {prop.position.x - kStationWidth * 0.5f,
                                       prop.position.y - kStationHeight * 0.5f, 0.0f};
    object->transform.localEulerAngles = {0.0f, 0.0f, prop.rotation};
    auto* sprite = object->AddComponent<SpriteRenderer>();
    sprite->sprite = prop.sprite;
    sprite->sortingOrder = 1;
    object->SetActive(prop.visible);
  }
}

GameObject* ShopFloorBuilder::Built::Station(const std::string& name) const {
  for (GameObject* station : stations) {
    if (station->name == "Station_" + name) return station;
  }
  return nullptr;
}

void ShopFloorBuilder::PlacePieces(Scene& scene, GameObject& station,
                                   const std::vector<StationProps::Piece>& pieces) const {
  // The painted furniture draws nothing of its own: its box is kept where the picture shows it.
  for (const StationProps::Piece& piece : pieces) {
    GameObject* object = scene.CreateObject(kPiecePrefix + piece.name, &station);
    object->transform.size = {piece.box.width, piece.box.height};
    // The box gives a corner and a size, while the position is a centre: x 100 with width 200
    // gives 100 + 100 - 640 = -440.
    object->transform.localPosition = {
        piece.box.x + piece.box.width * 0.5f - kStationWidth * 0.5f,
        piece.box.y + piece.box.height * 0.5f - kStationHeight * 0.5f, 0.0f};
  }
}

}  // namespace anvil
