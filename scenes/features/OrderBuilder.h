#pragma once

#include "scenes/UiFactory.h"
#include "scenes/values/OrderValues.h"

namespace anvil {

class GameManager;
class GameObject;
class OrderManager;

// Builds the orders: the OrderManager on an object of its own, seated on the game manager; on
// the HUD the two patience displays (which open the material panel beside them), the material
// panel, the order signs above the counters and the reward pop-up; on the window canvas the
// order window, the completion window and the haggling window; and the customer buttons'
// handlers. Runs after the HUD and the level builders, whose canvas and level manager it
// takes.
class OrderBuilder {
 public:
  explicit OrderBuilder(const OrderValues& values) : values_(values) {}

  OrderManager& Build(UiFactory& ui, GameObject* hud, GameObject* windows, GameManager& game) const;

  // Names of the objects tests and scripts click by.
  static constexpr const char* kOrderWindow = "Window_Order";
  static constexpr const char* kCompleteWindow = "Window_Complete";
  static constexpr const char* kNegotiationWindow = "Window_Negotiation";
  static constexpr const char* kCustomerLeft = "CustomerButton_Left";
  static constexpr const char* kCustomerRight = "CustomerButton_Right";
  static constexpr const char* kAcceptButton = "Button_AcceptOrder";
  static constexpr const char* kRefuseButton = "Button_RefuseOrder";
  static constexpr const char* kHaggleButton = "Button_Haggle";
  static constexpr const char* kCloseOrder = "Button_CloseOrder";
  static constexpr const char* kCompleteButton = "Button_CompleteOrder";
  static constexpr const char* kCloseComplete = "Button_CloseComplete";
  static constexpr const char* kAsk3Button = "Button_Ask3";
  static constexpr const char* kAsk5Button = "Button_Ask5";
  static constexpr const char* kNegotiationOk = "Button_NegotiationOk";
  static constexpr const char* kLeftDisplay = "OrderDisplay_Left";
  static constexpr const char* kRightDisplay = "OrderDisplay_Right";
  static constexpr const char* kLeftDisplaySlot = "OrderDisplaySlot_Left";
  static constexpr const char* kRightDisplaySlot = "OrderDisplaySlot_Right";
  static constexpr const char* kMaterialPanel = "MaterialPanel";
  static constexpr const char* kLeftSign = "OrderSign_Left";
  static constexpr const char* kRightSign = "OrderSign_Right";

 private:
  void BuildDisplays(UiFactory& ui, GameObject* hud, OrderManager& orders) const;
  void BuildMaterialPanel(UiFactory& ui, GameObject* hud, GameManager& game,
                          OrderManager& orders) const;
  void BuildSigns(UiFactory& ui, GameObject* hud, GameManager& game, OrderManager& orders) const;
  void BuildRewardPopup(UiFactory& ui, GameObject* hud, OrderManager& orders) const;
  void BuildOrderWindow(UiFactory& ui, GameObject* windows, OrderManager& orders) const;
  void BuildCompleteWindow(UiFactory& ui, GameObject* windows, OrderManager& orders) const;
  void BuildNegotiationWindow(UiFactory& ui, GameObject* windows, OrderManager& orders) const;

  const OrderValues& values_;
};

}  // namespace anvil
