#include "platform/scene/GameObject.h"
#include "platform/ui/Toggle.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

// The vendor's side of the bought grids, played through the inventory window: which tabs the
// restore opens, and that what it grants is stored and kept across a restart.
class VendorGridsTest : public InventoryFixture {
 protected:
  bool TabOpen(int grid) const {
    GameObject& tab = Object("Tab_" + std::to_string(grid));
    return tab.GetComponent<Toggle>()->interactable && !tab.FindChild("Lock")->activeSelf() &&
           tab.FindChild("Number")->activeSelf();
  }
};

TEST_F(VendorGridsTest, ARecordFromBeforeTheSecondGridGetsItOnceAndKeepsIt) {
  PlayerData old;
  old.removeAd = false;
  old.purchase_Inventory1 = false;
  StartWith(&old);
  EXPECT_TRUE(TabOpen(2));
  EXPECT_FALSE(TabOpen(3));
  EXPECT_TRUE(record().removeAd);
  EXPECT_TRUE(record().purchase_Inventory1);

  Click("Tab_2");
  EXPECT_TRUE(Grid(2).m_Container->activeSelf()) << "the granted grid is usable at once";
  game().Save();
  Run(0.5f);
  EXPECT_TRUE(StoredRecord().purchase_Inventory1);

  StopGame();
  StartGame();
  OpenInventory();
  EXPECT_TRUE(TabOpen(2)) << "still open after a restart";
  EXPECT_FALSE(TabOpen(3));
}

TEST_F(VendorGridsTest, BothBoughtGridsOpenAndTakeGoods) {
  const PlayerData stored = RecordWithGrids(/*both=*/true);
  StartWith(&stored);
  EXPECT_TRUE(TabOpen(2));
  EXPECT_TRUE(TabOpen(3));
  EXPECT_TRUE(game().CheckInventoryEmptyByAmount(3 * static_cast<int>(Grid(1).slots.size())));
}

}  // namespace
}  // namespace anvil
