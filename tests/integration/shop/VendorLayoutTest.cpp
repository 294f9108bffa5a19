#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/UIWindow.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/InventoryWindowBuilder.h"
#include "tests/integration/shop/VendorFixture.h"

namespace anvil {
namespace {

// The shop window and the inventory beside it, however the player opens them: both whole on
// the logical screen (which the front end letterboxes into every window size), neither over
// the other, and no HUD button half-hidden under either.
class VendorLayoutTest : public VendorFixture {
 protected:
  Rect ShopRect() const { return game().window_Shop->gameObject().WorldRect(); }
  Rect InventoryRect() const { return game().window_Inventory->gameObject().WorldRect(); }

  static bool OnScreen(const Rect& rect) {
    return rect.x >= 0.0f && rect.y >= 0.0f && rect.x + rect.width <= 1280.0f &&
           rect.y + rect.height <= 720.0f;
  }

  // The HUD buttons still shown that an open window covers.
  std::vector<std::string> CoveredHudButtons() const {
    std::vector<std::string> covered;
    const GameObject& hud = Object(HudBuilder::kCanvas);
    for (const UIWindow* window : {game().window_Shop, game().window_Inventory}) {
      if (!window->IsVisible()) continue;
      const Rect rect = window->gameObject().WorldRect();
      for (Button* button : hud.GetComponentsInChildren<Button>()) {
        if (button->gameObject().WorldRect().Overlaps(rect)) {
          covered.push_back(button->gameObject().name);
        }
      }
    }
    return covered;
  }

  void ExpectBothWhole() {
    ASSERT_TRUE(game().window_Shop->IsVisible());
    ASSERT_TRUE(game().window_Inventory->IsVisible());
    EXPECT_TRUE(OnScreen(ShopRect()));
    EXPECT_TRUE(OnScreen(InventoryRect()));
    EXPECT_FALSE(ShopRect().Overlaps(InventoryRect()));
    // The inventory's first column, which the shop used to cover, is clear of it.
    EXPECT_FALSE(Object("Slot_1_0").WorldRect().Overlaps(ShopRect()));
    EXPECT_EQ(CoveredHudButtons(), std::vector<std::string>{});
  }
};

TEST_F(VendorLayoutTest, BothWindowsStayWholeWhicheverOpensFirst) {
  struct Case {
    const char* name;
    bool inventoryFirst;
  };
  for (const Case c :
       {Case{"the shop button alone", false}, Case{"the bag, then the shop", true}}) {
    SCOPED_TRACE(c.name);
    PlayerData stored;
    stored.item.emplace_back(kIronOre, 1, 0, 0, 100);  // grid 1, first slot
    StoreRecord(stored);
    StartGame();
    if (c.inventoryFirst) {
      Click(HudBuilder::kInventoryButton);
      Run(0.3f);
      ASSERT_TRUE(game().window_Inventory->IsVisible());
      EXPECT_EQ(InventoryRect().x, InventoryWindowBuilder::kHomeRect.x);
    }
    Click(VendorBuilder::kShopButton);
    Run(0.3f);
    ExpectBothWhole();

    // A piece dragged from the inventory's first column lands on the sell slot.
    Drag(Slot(1, 0), Shop::kSellSlot);
    Run(0.1f);
    ASSERT_NE(SellSlot().GetInfo(), nullptr);
    EXPECT_EQ(SellSlot().GetInfo()->ID, kIronOre);
    StopGame();
  }
}

TEST_F(VendorLayoutTest, TheInventoryGoesBackToItsPlaceOnceTheShopIsClosed) {
  StartGame();
  GameObject& gear = Object(HudBuilder::kOptionsButton);
  Click(VendorBuilder::kShopButton);
  Run(0.3f);
  ExpectBothWhole();
  EXPECT_FALSE(gear.activeSelf()) << "covered by the inventory beside the shop";

  Click("Button_CloseShop");
  Click("Button_Close");
  Run(0.5f);
  EXPECT_TRUE(gear.activeSelf()) << "back once nothing covers it";

  Click(HudBuilder::kInventoryButton);
  Run(0.3f);
  ASSERT_TRUE(game().window_Inventory->IsVisible());
  EXPECT_EQ(InventoryRect().x, InventoryWindowBuilder::kHomeRect.x);
  EXPECT_EQ(InventoryRect().y, InventoryWindowBuilder::kHomeRect.y);
  EXPECT_TRUE(gear.activeSelf()) << "the inventory on its own keeps clear of the gear";
  EXPECT_EQ(CoveredHudButtons(), std::vector<std::string>{});
}

}  // namespace
}  // namespace anvil
