#pragma once

#include <array>

#include "platform/math/Color.h"
#include "scenes/UiFactory.h"

namespace anvil {

class GameManager;
class GameObject;
class ItemSlotManager;
class SelectMaterialPanel;
class UIWindow;

// Builds what the furnace, the anvil and the chopping block share on the window canvas: the
// material panel (its window with the header the opener writes, the one slot goods are dropped
// into from the inventory, a line saying so, and the melt, hammer and axe confirm buttons,
// whose handlers each station's builder adds), and the result window that shows what a game
// gave, in up to two slots. Runs after the inventory window's builder.
class MaterialPanelBuilder {
 public:
  struct Built {
    SelectMaterialPanel* panel = nullptr;
    UIWindow* resultWindow = nullptr;
    std::array<ItemSlotManager*, 2> resultSlots{};
  };

  explicit MaterialPanelBuilder(const Color& warningColor) : warningColor_(warningColor) {}

  Built Build(UiFactory& ui, GameObject* windows, GameManager& game) const;

  // Names tests and scripts find.
  static constexpr const char* kWindow = "MaterialPanel";
  static constexpr const char* kSlot = "MaterialSlot";
  static constexpr const char* kClose = "MaterialPanel_Close";
  static constexpr const char* kMeltButton = "Button_Melt";
  static constexpr const char* kHammerButton = "Button_HammerConfirm";
  static constexpr const char* kAxeButton = "Button_AxeConfirm";
  static constexpr const char* kResultWindow = "ResultWindow";
  static constexpr const char* kResultClose = "ResultWindow_OK";

 private:
  Color warningColor_;
};

}  // namespace anvil
