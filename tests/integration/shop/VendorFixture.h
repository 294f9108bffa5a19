#pragma once

#include <algorithm>
#include <string>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {

// The game scene with the shop window open beside the inventory, and what a player looks at
// there: the vendor's list, the choosers, the sell slot and its price, the store panel.
class VendorFixture : public InventoryFixture {
 protected:
  static constexpr int kIronOre = 19;  // 35 bronze, sells for 17
  using Shop = ShopWindowBuilder;

  // Starts the game on `stored` (a fresh record when none) and opens the shop, which opens the
  // inventory beside it.
  void OpenShopWith(const PlayerData* stored = nullptr) {
    if (stored) StoreRecord(*stored);
    StartGame();
    TextString::Shared(localization).SetString();
    Click(VendorBuilder::kShopButton);
    Run(0.3f);
    ASSERT_TRUE(game().window_Shop->IsVisible());
    ASSERT_TRUE(game().window_Inventory->IsVisible());
  }

  VendorManager& vendor() const { return *game().vendorManager; }

  // The vendor slot showing that material.
  std::string VendorSlotOf(int id) const {
    const auto& items = vendor().items;
    const auto at = std::find_if(items.begin(), items.end(),
                                 [id](const MA_Item* item) { return item->ID == id; });
    if (at == items.end())
      throw std::runtime_error("the vendor does not sell " + std::to_string(id));
    return "VendorSlot_" + std::to_string(at - items.begin());
  }

  // A button or the slider of a chooser.
  GameObject& InChooser(const std::string& chooser, const std::string& name) const {
    return Object(Shop::ChooserPart(chooser, name.c_str()));
  }
  void ClickInChooser(const std::string& chooser, const std::string& name) {
    input().Click(InChooser(chooser, name));
    Run(0.05f);
  }
  Slider& ChooserSlider(const std::string& chooser) const {
    return *InChooser(chooser, Shop::kChooserSlider).GetComponent<Slider>();
  }
  std::string ChooserAmount(const std::string& chooser) const {
    return InChooser(chooser, Shop::kChooserAmount).GetComponent<Text>()->text();
  }
  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }

  ItemSlotManager& SellSlot() const {
    return *Object(Shop::kSellSlot).GetComponent<ItemSlotManager>();
  }
  // The sale price under the sell slot, as the player reads it.
  MoneyDisplay::Coins SalePrice() const {
    const MoneyDisplay::CoinTexts& texts = vendor().currencies;
    return {std::stoi(texts.gold->text()), std::stoi(texts.silver->text()),
            std::stoi(texts.bronze->text())};
  }
  // The money the shop window shows, in bronze.
  int ShopMoney() const {
    const MoneyDisplay::CoinTexts& texts = game().money.vendor;
    return std::stoi(texts.gold->text()) * 100000 + std::stoi(texts.silver->text()) * 1000 +
           std::stoi(texts.bronze->text());
  }
};

}  // namespace anvil
