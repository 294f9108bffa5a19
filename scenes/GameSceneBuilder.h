#pragma once

#include "platform/PlatformServices.h"
#include "scenes/SceneValues.h"
#include "scenes/StationProps.h"
#include "scenes/hud/HudBuilder.h"

namespace anvil {

class Scene;

// Builds the game scene "Game" in code by running the builder of each part in order: the hub
// (the game manager and the input dispatch), the shop floor with its camera stations, the
// HUD, the shop's windows and dialogs, the features, the options, the overlays of the local
// services and the tooltip. The front end and the integration tests build this very scene.
class GameSceneBuilder {
 public:
  GameSceneBuilder(PlatformServices services, SceneValues values, StationProps props)
      : services_(services), values_(std::move(values)), props_(std::move(props)) {}

  void Build(Scene& scene) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kLeftButton = HudBuilder::kLeftButton;
  static constexpr const char* kRightButton = HudBuilder::kRightButton;
  static constexpr const char* kHomeButton = HudBuilder::kHomeButton;
  static constexpr const char* kInventoryButton = HudBuilder::kInventoryButton;
  // The canvas of the shop's windows and dialogs.
  static constexpr const char* kWindowCanvas = "WindowCanvas";

 private:
  PlatformServices services_;
  SceneValues values_;
  StationProps props_;
};

}  // namespace anvil
