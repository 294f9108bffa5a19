#pragma once

#include "platform/PlatformServices.h"
#include "scenes/SceneValues.h"
#include "scenes/StationProps.h"

namespace anvil {

class GameManager;
class GameObject;
class Scene;
class UiFactory;

// Builds the game scene "Game" in code: the shop's camera stations with their art and the
// camera, the HUD (money, camera buttons, the counters' customer buttons), the inventory
// window, the notification box, the overlays of the local services and the tooltip, and the
// game manager with every reference and button handler wired. The front end and the
// integration tests build this very scene.
class GameSceneBuilder {
 public:
  GameSceneBuilder(PlatformServices services, SceneValues values, StationProps props)
      : services_(services), values_(std::move(values)), props_(std::move(props)) {}

  void Build(Scene& scene) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kLeftButton = "Button_Left";
  static constexpr const char* kRightButton = "Button_Right";
  static constexpr const char* kHomeButton = "Button_Home";
  static constexpr const char* kInventoryButton = "Button_Inventory";

 private:
  void BuildStations(Scene& scene, GameManager& game) const;
  void PlaceProps(Scene& scene, GameObject& station,
                  const std::vector<StationProps::Prop>& props) const;
  void BuildHud(UiFactory& ui, GameManager& game) const;
  void BuildNotificationBox(UiFactory& ui, GameObject* canvas, GameManager& game) const;

  PlatformServices services_;
  SceneValues values_;
  StationProps props_;
};

}  // namespace anvil
