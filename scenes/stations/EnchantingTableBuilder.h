#pragma once

#include "scenes/stations/ShopFloorBuilder.h"
#include "scenes/values/EnchantingValues.h"

namespace anvil {

class EnchantManager;
class GameManager;
class GameObject;
class Localization;
class UiFactory;

// Builds the enchanting table at its camera station: the EnchantManager with its tuning, the
// rune circle that opens the table when clicked and lights up during an attempt, the spell's
// glow and burst over it, the station's controls (the hint line and the enchant button, shown
// only while the camera rests at the table; Space presses the button), and on the window canvas
// the window with the input slot beside the inventory and the info panel with its offer,
// confirmation and result. Closing either puts a waiting piece back; so does leaving the
// station. Runs after the shop floor's and the inventory window's builders.
class EnchantingTableBuilder {
 public:
  EnchantingTableBuilder(const EnchantingValues& values, Localization* localization)
      : values_(values), localization_(localization) {}

  // Builds at the shop floor's enchanting station; a shop floor without one gets no table.
  void Build(UiFactory& ui, GameObject* windows, const ShopFloorBuilder::Built& floor,
             GameManager& game) const;

  // The station it stands at, by its name in the shop's values.
  static constexpr const char* kStation = "EnchantingTable";

  // The objects a player and the tests find by name.
  static constexpr const char* kCanvas = "EnchantingCanvas";
  static constexpr const char* kOpenButton = "Button_EnchantOpen";
  static constexpr const char* kHint = "EnchantHint";
  static constexpr const char* kWindow = "EnchantWindow";
  static constexpr const char* kWindowClose = "Button_CloseEnchant";
  static constexpr const char* kInputSlot = "EnchantInputSlot";
  static constexpr const char* kContinueButton = "Button_EnchantContinue";
  static constexpr const char* kPanel = "EnchantPanel";
  static constexpr const char* kPanelClose = "Button_CloseEnchantPanel";
  static constexpr const char* kPieceSlot = "EnchantPieceSlot";
  static constexpr const char* kEnchantButton = "Button_Enchant";
  static constexpr const char* kCancelButton = "Button_EnchantCancel";
  static constexpr const char* kConfirmButton = "Button_EnchantConfirm";
  static constexpr const char* kConfirmCancelButton = "Button_EnchantConfirmCancel";
  static constexpr const char* kResultButton = "Button_EnchantResultOk";
  static constexpr const char* kResultSlot = "EnchantResultSlot";
  static constexpr const char* kSuccess = "EnchantSuccess";
  static constexpr const char* kFailed = "EnchantFailed";
  static constexpr const char* kChance = "EnchantChance";
  static constexpr const char* kScrolls = "EnchantScrolls";
  static constexpr const char* kHeld = "EnchantHeld";
  static constexpr const char* kConfirm = "EnchantConfirm";

 private:
  void BuildAt(UiFactory& ui, GameObject* windows, GameObject* station, GameManager& game) const;
  void BuildWindow(UiFactory& ui, GameObject* windows, EnchantManager& table) const;
  void BuildPanel(UiFactory& ui, GameObject* windows, EnchantManager& table) const;

  const EnchantingValues& values_;
  Localization* localization_;
};

}  // namespace anvil
