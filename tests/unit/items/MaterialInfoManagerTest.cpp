/*
 * Tests the panel that lists the materials of the order at either of two counters. SetPosition
 * chooses the order, moves the panel to that counter and fills the rows, with needed amounts from
 * the item's recipe and held amounts from the item database. Choosing the order already shown
 * closes the panel. The fixture wires the panel by hand and supplies the two orders through a
 * callback.
 */
#include "items/MaterialInfoManager.h"
#include "tests/unit/items/ItemsFixture.h"

namespace anvil::items_test {
namespace {

class MaterialInfoManagerTest : public ItemsFixture {
 protected:
  MaterialInfoManagerTest() {
    // A sword of iron ingots, rawhide and silk at the left counter; a shield of two
    // materials at the right one.
    Stats& sword = Sword().itemStats;
    sword.SetMaterial(1, "iron ingot", 3);
    sword.SetMaterial(2, "rawhide", 1);
    sword.SetMaterial(3, "silk", 2);
    Stats& shield = Shield().itemStats;
    shield.SetMaterial(1, "iron ingot", 4);
    shield.SetMaterial(2, "rawhide", 2);
    // The name "none" with amount 0 marks an unused recipe line, which makes the shield the case
    // with a hidden row.
    shield.SetMaterial(3, "none", 0);

    GameObject* object = Place("MaterialPanel", 0.0f);
    // Switched off before the component is added, so the panel is not active while its fields are
    // still unset.
    object->SetActive(false);
    panel = object->AddComponent<MaterialInfoManager>();
    panel->duration = 0.3f;
    panel->originScale = {1.0f, 1.0f, 1.0f};
    panel->orderItem = {Place("LeftOrder", 200.0f), Place("RightOrder", 900.0f)};
    panel->item_Name = object->CreateChild("Name")->AddComponent<Text>();
    for (std::size_t row = 0; row < 3; ++row) {
      GameObject* line = object->CreateChild("Row" + std::to_string(row));
      // Only the second and third rows can be hidden, so matObject is shifted by one: matObject[0]
      // is row 1 and matObject[1] is row 2, while the text arrays use the row number itself.
      if (row > 0) panel->matObject[row - 1] = line;
      panel->mat_Name[row] = line->CreateChild("Name")->AddComponent<Text>();
      panel->mat_Amount_Current[row] = line->CreateChild("Held")->AddComponent<Text>();
      panel->mat_Amount_Need[row] = line->CreateChild("Need")->AddComponent<Text>();
    }
    // Sides count from 0 here but positions from 1: SetPosition(1) leads to side 0, the sword, and
    // SetPosition(2) to the shield.
    panel->orderedItem = [this](int side) -> const MA_Item* {
      return side == 0 ? &Sword() : &Shield();
    };
  }

  GameObject* Place(const std::string& name, float x) {
    GameObject* object = canvasObject->CreateChild(name);
    object->SetWorldPosition({x, 300.0f, 0.0f});
    return object;
  }

  float PanelX() const { return panel->gameObject().WorldPosition().x; }

  MaterialInfoManager* panel = nullptr;
};

// The steps build on each other: 1 opens at x 200, 2 moves the open panel to x 900, 2 again closes
// it, and 0 opens it once more.
TEST_F(MaterialInfoManagerTest, TappingTheOtherOrderMovesThePanelAndTheSameOneClosesIt) {
  panel->SetPosition(1);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(PanelX(), 200.0f);

  panel->SetPosition(2);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(PanelX(), 900.0f);
  EXPECT_EQ(panel->mat_Name[0]->textKey(), "iron ingot");
  EXPECT_EQ(panel->mat_Amount_Need[0]->text(), "4");

  panel->SetPosition(2);
  EXPECT_FALSE(panel->IsShown());
  panel->SetPosition(0);
  EXPECT_TRUE(panel->IsShown()) << "any value but 1 is the right order";
}

TEST_F(MaterialInfoManagerTest, RowsFollowTheRecipeAndShowHeldAndNeededCounts) {
  // The last argument is the number of pieces, as the expected "5" and "1" below show. No rawhide
  // is added, so the middle row has to read "0" rather than stay blank.
  database->AddItem(&Iron(), 0, 0, 999, 5);
  database->AddItem(&Material(3), 0, 0, 999, 1);
  panel->SetPosition(1);
  EXPECT_EQ(panel->item_Name->textKey(), "copper shortsword");
  EXPECT_TRUE(panel->matObject[0]->activeSelf());
  EXPECT_TRUE(panel->matObject[1]->activeSelf());
  EXPECT_EQ(panel->mat_Amount_Current[0]->text(), "5");
  EXPECT_EQ(panel->mat_Amount_Current[1]->text(), "0");
  EXPECT_EQ(panel->mat_Amount_Current[2]->text(), "1");
  EXPECT_EQ(panel->mat_Amount_Need[2]->text(), "2");

  panel->SetPosition(2);
  EXPECT_TRUE(panel->matObject[0]->activeSelf());
  EXPECT_FALSE(panel->matObject[1]->activeSelf()) << "line 3 of the shield is unused";
}

// Adding items does not touch an open panel: the iron count still reads "0" after seven ingots
// arrive, and changes when RefreshAmount is called.
TEST_F(MaterialInfoManagerTest, RefreshingRewritesTheHeldCountsOfTheOrderShown) {
  panel->SetPosition(2);
  database->AddItem(&Iron(), 0, 0, 999, 7);
  database->AddItem(&Material(1), 0, 0, 999, 2);
  EXPECT_EQ(panel->mat_Amount_Current[0]->text(), "0");
  panel->RefreshAmount();
  EXPECT_EQ(panel->mat_Amount_Current[0]->text(), "7");
  EXPECT_EQ(panel->mat_Amount_Current[1]->text(), "2");
}

TEST_F(MaterialInfoManagerTest, ThePanelPopsOpenToItsScaleAndVanishesAtOnce) {
  // Starts from scale zero so that growth can be seen. With a duration of 0.3, the panel is part
  // open after 0.1 and done after 0.4 in total.
  panel->gameObject().transform.localScale = {};
  panel->SetPosition(1);
  engine.AdvanceBy(0.1f);
  const float opening = panel->gameObject().transform.localScale.x;
  EXPECT_GT(opening, 0.0f);
  engine.AdvanceBy(0.3f);
  EXPECT_FLOAT_EQ(panel->gameObject().transform.localScale.x, 1.0f);

  // The same position again means closing. No time passes before the check, so the scale must drop
  // to zero without an animation.
  panel->SetPosition(1);
  EXPECT_EQ(panel->gameObject().transform.localScale.x, 0.0f);
}

}  // namespace
}  // namespace anvil::items_test
