#pragma once

#include <string>
#include <vector>

#include "scenes/StationProps.h"
#include "scenes/values/ShopFloorValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Scene;

// Builds the shop floor: the camera stations side by side (each its picture with its props in
// front, the boxes of the furniture painted into it, its winter scenery when it has one, and the
// marker the camera moves to), the season
// switch of the E and Q keys, and the main camera at the first station, and
// hands the markers and the camera to the game manager. The feature builders of the stations
// then add their objects to the station views it returns.
class ShopFloorBuilder {
 public:
  // What the stations' feature builders build on: the shop floor and each station's view (its
  // picture, its props as children), in the order of the camera stations.
  struct Built {
    GameObject* shop = nullptr;
    std::vector<GameObject*> stations;

    // The view of the station of that name in the shop's values, or none.
    GameObject* Station(const std::string& name) const;
  };

  ShopFloorBuilder(const ShopFloorValues& values, const StationProps& props)
      : values_(values), props_(props) {}

  Built Build(Scene& scene, GameManager& game) const;

  // Each station's view is as large as the screen.
  static constexpr float kStationWidth = 1280.0f;
  static constexpr float kStationHeight = 720.0f;
  // Names of a station's props and painted pieces in its view: "Prop_" or "Piece_" and the art's
  // own name.
  static constexpr const char* kPropPrefix = "Prop_";
  static constexpr const char* kPiecePrefix = "Piece_";

 private:
  void PlaceProps(Scene& scene, GameObject& station,
                  const std::vector<StationProps::Prop>& props) const;
  void PlacePieces(Scene& scene, GameObject& station,
                   const std::vector<StationProps::Piece>& pieces) const;

  const ShopFloorValues& values_;
  const StationProps& props_;
};

}  // namespace anvil
