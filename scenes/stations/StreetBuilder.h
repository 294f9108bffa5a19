#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/StreetValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Scene;

// Builds the street in front of the shop, on the home station: the ordinary and the royal
// walkers' pools with their walkers (picture, animation, trigger box, motion), the customer
// manager seated on the game manager, the buyer area, the greeting area at the counters, the
// exit areas beyond both ends, and the customer marker that blinks on the HUD's Home button
// when a buyer reaches a counter. Runs after the shop floor and the HUD builders.
class StreetBuilder {
 public:
  explicit StreetBuilder(const StreetValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameManager& game) const;

  // Names the tests and the screenshot tours find the street's objects by.
  static constexpr const char* kStreet = "Street";
  static constexpr const char* kWalkers = "Walkers";
  static constexpr const char* kBuyerArea = "BuyerArea";
  static constexpr const char* kGreetingArea = "GreetingArea";
  static constexpr const char* kExitLeft = "ExitLeft";
  static constexpr const char* kExitRight = "ExitRight";
  static constexpr const char* kCustomerMarker = "CustomerMarker";
  // Walkers are drawn in front of the station's picture and its props.
  static constexpr int kWalkerSortingOrder = 2;

 private:
  GameObject* MakeArea(Scene& scene, GameObject* street, const char* name,
                       const StreetValues::Area& area) const;
  GameObject* MakeMarker(UiFactory& ui, Scene& scene) const;

  const StreetValues& values_;
};

}  // namespace anvil
