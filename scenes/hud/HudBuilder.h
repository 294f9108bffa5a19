#pragma once

#include "platform/math/Rect.h"
#include "scenes/values/ShopFloorValues.h"

namespace anvil {

class GameManager;
class GameObject;
class Localization;
class UiFactory;

// Builds the HUD on a canvas of its own over the shop floor: the money purse, the camera
// arrows, the home and inventory buttons, the counters' customer buttons (shown while a
// customer waits and the camera is home) and the options button, each wired to the game
// manager, and hands the purse's texts and the customer buttons to the game manager.
class HudBuilder {
 public:
  HudBuilder(const ShopFloorValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  // Gives back the HUD's canvas, on which the other HUD builders build.
  GameObject* Build(UiFactory& ui, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kCanvas = "HudCanvas";
  static constexpr const char* kLeftButton = "Button_Left";
  static constexpr const char* kRightButton = "Button_Right";
  static constexpr const char* kHomeButton = "Button_Home";
  static constexpr const char* kInventoryButton = "Button_Inventory";
  static constexpr const char* kOptionsButton = "Button_Options";

  // Where the options button sits, top right.
  static constexpr Rect kOptionsButtonRect{1184.0f, 14.0f, 80.0f, 80.0f};

 private:
  void BuildPurse(UiFactory& ui, GameObject* hud, GameManager& game) const;
  void BuildCustomerButtons(UiFactory& ui, GameObject* hud, GameManager& game) const;

  const ShopFloorValues& values_;
  Localization* localization_;
};

}  // namespace anvil
