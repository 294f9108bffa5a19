#pragma once

#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/values/GrindingValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Localization;
class UiFactory;

// Builds the grinding wheel at its camera station: the Grinding game on the station's wheel,
// the sparks where the blade meets the stone, and the station's controls on a canvas of their
// own that shows only while the camera rests at the wheel: the hint line, the start and stop
// buttons, and, while the wheel turns, the bar with its rating zones painted on and the marker
// (display only), the strokes left and the grind button. Space presses the start button while
// the wheel stands and the grind button while it turns. Runs after the shop floor's builder,
// whose station view it takes.
class GrindingWheelBuilder {
 public:
  GrindingWheelBuilder(const GrindingValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  // Builds at the shop floor's grinding station; a shop floor without one gets no wheel.
  void Build(UiFactory& ui, const ShopFloorBuilder::Built& floor, GameManager& game) const;

  // The station it stands at, by its name in the shop's values.
  static constexpr const char* kStation = "GrindingWheel";

  // The objects a player and the tests find by name.
  static constexpr const char* kCanvas = "GrindingCanvas";
  static constexpr const char* kStartButton = "Button_GrindStart";
  static constexpr const char* kStopButton = "Button_GrindStop";
  static constexpr const char* kGrindButton = "Button_Grind";
  static constexpr const char* kBar = "GrindBar";
  static constexpr const char* kStrokes = "GrindStrokes";
  static constexpr const char* kRatingWord = "GrindRating";
  static constexpr const char* kHint = "GrindHint";
  static constexpr const char* kSparks = "GrindSparks";

 private:
  void BuildAt(UiFactory& ui, GameObject* station, GameManager& game) const;

  const GrindingValues& values_;
  Localization* localization_;
};

}  // namespace anvil
