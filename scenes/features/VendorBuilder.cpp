#include "scenes/features/VendorBuilder.h"

#include "core/GameManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"

namespace anvil {

static_assert(VendorManager::kExtraGrids == InventoryWindowBuilder::kExtraGrids,
              "the vendor opens every grid the inventory keeps locked");

namespace {

// Left of the inventory button on the HUD.
constexpr Rect kShopButtonRect{1084.0f, 628.0f, 84.0f, 80.0f};

}  // namespace

// While the shop is open the inventory opens beside it, so both stay whole; an inventory
// already open moves there when the shop opens. On its own it opens at its usual place. The
// HUD buttons either window covers step away while it is open.
void VendorBuilder::KeepInventoryBesideShop(GameManager& game,
                                            const InventoryWindowBuilder::Built& inventory) {
  UIWindow* shop = game.window_Shop;
  UIWindow* window = game.window_Inventory;
  if (!shop || !window || !inventory.placement) return;
  *inventory.placement = [shop] {
    return shop->IsVisible() ? InventoryWindowBuilder::kBesideShopRect
                             : InventoryWindowBuilder::kHomeRect;
  };
  // The inventory moves first, so what it uncovers there is then covered by the shop.
  shop->onShow.AddListener([window] {
    InventoryWindowBuilder::ReopenUnlessAt(*window, InventoryWindowBuilder::kBesideShopRect);
  });
  const Rect shopRect = shop->gameObject().WorldRect();
  InventoryWindowBuilder::PlaceAndHideCoveredHudButtons(
      *shop, std::make_shared<std::function<Rect()>>([shopRect] { return shopRect; }));
}

void VendorBuilder::Build(UiFactory& ui, GameObject* windows, GameManager& game,
                          const InventoryWindowBuilder::Built& inventory) const {
  auto* vendor = windows->scene().CreateObject("VendorManager")->AddComponent<VendorManager>();
  vendor->gameManager = &game;
  vendor->buyMaxAmount = values_.buyMaxAmount;
  vendor->displayDelay = values_.displayDelay;
  game.vendorManager = vendor;
  for (std::size_t i = 0; i < inventory.extraTabs.size(); ++i) {
    const UiFactory::Tab& tab = inventory.extraTabs[i];
    vendor->inventory_Button[i] = tab.toggle;
    vendor->inventory_Lock[i] = tab.lock;
    vendor->inventory_Num[i] = tab.number;
  }
  ShopWindowBuilder(values_).Build(ui, windows, game, *vendor);
  KeepInventoryBesideShop(game, inventory);

  // The shop opens with the inventory beside it, so goods can be dropped on the sell slot.
  if (GameObject* hud = windows->scene().Find(HudBuilder::kCanvas)) {
    ui.MakeButton(kShopButton, hud, kShopButtonRect, "art/ui/button_vendor", {}, [&game] {
      if (!game.window_Shop) return;
      if (game.window_Shop->IsVisible()) {
        game.window_Shop->Hide();
        return;
      }
      game.window_Shop->Show();
      if (game.window_Inventory && !game.window_Inventory->IsVisible()) {
        game.window_Inventory->Show();
      }
    });
  }
}

}  // namespace anvil
