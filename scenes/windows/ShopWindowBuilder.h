#pragma once

#include <string>

#include "scenes/UiFactory.h"
#include "scenes/values/VendorValues.h"

namespace anvil {

class GameManager;
class GameObject;
class VendorManager;

// Builds the vendor's shop window beside the inventory: the list of tradable materials (a
// slot, its name and its price per cell; a click selects), the Buy button with its amount
// chooser (slider, - and +, the total, Buy and Cancel), the sell slot with its sale price,
// Sell and Cancel and its own amount chooser, the purchase buttons of the next inventory grid
// (for money and for runes) and the store panel with its eight products. Every button calls
// the vendor; the window goes to the game manager as its shop window.
class ShopWindowBuilder {
 public:
  explicit ShopWindowBuilder(const VendorValues& values) : values_(values) {}

  void Build(UiFactory& ui, GameObject* canvas, GameManager& game, VendorManager& vendor) const;

  // Names of the objects tests and scripts find.
  static constexpr const char* kWindow = "ShopWindow";
  static constexpr const char* kList = "VendorGrid";  // holds "VendorSlot_<i>"
  static constexpr const char* kBuyButton = "Button_Buy";
  static constexpr const char* kBuyChooser = "BuyChooser";
  static constexpr const char* kSellSlot = "SellSlot";
  static constexpr const char* kSellButton = "Button_Sell";
  static constexpr const char* kCancelSellButton = "Button_CancelSell";
  static constexpr const char* kSellChooser = "SellChooser";
  // Inside each chooser: its part of a role is named ChooserPart(chooser, role).
  static std::string ChooserPart(const std::string& chooser, const char* role) {
    return UiFactory::ChooserPart(chooser, role);
  }
  static constexpr const char* kChooserSlider = UiFactory::kChooserSlider;
  static constexpr const char* kChooserMinus = UiFactory::kChooserMinus;
  static constexpr const char* kChooserPlus = UiFactory::kChooserPlus;
  static constexpr const char* kChooserConfirm = UiFactory::kChooserConfirm;
  static constexpr const char* kChooserCancel = UiFactory::kChooserCancel;
  static constexpr const char* kChooserAmount = UiFactory::kChooserAmount;
  // The grid purchases and the store.
  static constexpr const char* kBagMoneyButton2 = "Button_BagMoney_2";
  static constexpr const char* kBagMoneyButton3 = "Button_BagMoney_3";
  static constexpr const char* kBagRuneButton = "Button_BagRunes";
  static constexpr const char* kStoreButton = "Button_Store";
  static constexpr const char* kStorePanel = "StorePanel";
  static constexpr const char* kStoreBack = "Button_StoreBack";
  // A store product's button is "Product_" + its id.
  static constexpr const char* kProductPrefix = "Product_";

  static constexpr float kWidth = 612.0f;
  static constexpr float kHeight = 688.0f;

 private:
  void BuildList(UiFactory& ui, GameObject* window, VendorManager& vendor) const;
  void BuildSelling(UiFactory& ui, GameObject* window, VendorManager& vendor) const;
  void BuildGridPurchases(UiFactory& ui, GameObject* window, VendorManager& vendor) const;
  void BuildStore(UiFactory& ui, GameObject* window, VendorManager& vendor) const;

  const VendorValues& values_;
};

}  // namespace anvil
