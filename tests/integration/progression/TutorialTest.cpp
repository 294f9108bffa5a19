#include <functional>
#include <string>

#include "crafting/RecipeBook.h"
#include "crafting/Workstation.h"
#include "items/ItemDatabase.h"
#include "items/ItemSlotManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/KeyCode.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIWindow.h"
#include "progression/LevelManager.h"
#include "progression/TutorialManager.h"
#include "scenes/UiFactory.h"
#include "scenes/features/OrderBuilder.h"
#include "scenes/features/TutorialBuilder.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/OrderManager.h"
#include "shop/VendorManager.h"
#include "tests/integration/GameTestFixture.h"

namespace anvil {
namespace {

using Built = TutorialBuilder;

// The tutorials in the real game scene, played as a new player plays them: taps on the old
// smith's box and the veil, clicks on what the circle points at, the skips, and restarts.
class TutorialTest : public GameTestFixture {
 protected:
  TutorialManager& tutorial() const { return *game().tutorialManager; }

  // Runs in tenth-of-a-second steps until the condition holds, at most `seconds`.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float waited = 0.0f; waited < seconds; waited += 0.1f) {
      if (condition()) return true;
      session->Run(0.1f, 0.05f);
    }
    return condition();
  }

  // The line on the box, once it is typed out ("" while the box is down).
  std::string Said() {
    Run(6.0f);
    if (!tutorial().BoxShown()) return "";
    return tutorial().tutorial_Text->text();
  }
  std::string Line(int line) const {
    return localization.Translate(TutorialManager::LineKeys()[static_cast<std::size_t>(line)]);
  }

  void PressKey(KeyCode key) {
    session->engine().input().PressKey(key);
    Run(0.05f);
    session->engine().input().ReleaseKey(key);
    Run(0.05f);
  }

  bool Shown(const std::string& name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  bool Usable(const std::string& name) const {
    return Object(name).GetComponent<Selectable>()->IsInteractable();
  }
  bool CircleOn(const std::string& name) const {
    return Object(Built::kCircle).WorldPosition() == Object(name).WorldPosition();
  }

  // The vendor's slot of a material.
  std::string VendorSlotOf(const MA_Item& material) const {
    const auto& items = game().vendorManager->items;
    const auto at = std::find(items.begin(), items.end(), &material);
    if (at == items.end())
      throw std::runtime_error("the vendor does not sell " + material.itemName);
    return "VendorSlot_" + std::to_string(at - items.begin());
  }
  void Buy(const MA_Item& material, int amount) {
    Click(VendorSlotOf(material));
    Click(ShopWindowBuilder::kBuyButton);
    const std::string chooser = ShopWindowBuilder::kBuyChooser;
    for (int more = 1; more < amount; ++more) {
      Click(UiFactory::ChooserPart(chooser, UiFactory::kChooserPlus));
    }
    Click(UiFactory::ChooserPart(chooser, UiFactory::kChooserConfirm));
  }

  // Picks the kind and the recipe of `item` at the open workstation.
  void PickRecipeOf(const MA_Item& item) {
    for (const int id : RecipeBook::KindButtons()) {
      if (RecipeBook::KindOf(id)->type == item.EquipType) {
        Click(WorkstationBuilder::kKindButton + std::to_string(id));
      }
    }
    const auto& slots = game().workstation->itemSlot;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i]->GetInfo() == &item) {
        Click(WorkstationBuilder::kRecipeSlot + std::to_string(i));
        return;
      }
    }
    FAIL() << "the workstation does not list " << item.itemName;
  }
};

TEST_F(TutorialTest, ANewPlayerIsLedThroughAFirstOrderByDoingWhatItAsks) {
  ForgetTutorials();
  StartGame();
  ASSERT_EQ(Said(), Line(0));
  EXPECT_TRUE(Shown(Built::kSkipBasic));
  EXPECT_FALSE(Usable(VendorBuilder::kShopButton)) << "the shop's controls wait for the tutorial";
  EXPECT_FALSE(Usable(HudBuilder::kRightButton));

  // Tapping the veil goes through the talk; the circle stands on each control talked about.
  const struct {
    int line;
    const char* control;
  } pointed[] = {{2, "MoneyPanel"},
                 {3, HudBuilder::kInventoryButton},
                 {4, VendorBuilder::kShopButton},
                 {5, "Button_Expedition"},
                 {6, "Button_Quest"},
                 {7, HudBuilder::kRightButton},
                 {8, HudBuilder::kHomeButton}};
  for (int line = 1; line <= 12; ++line) {
    Click(Built::kVeil);
    ASSERT_EQ(Said(), Line(line));
    for (const auto& p : pointed) {
      if (p.line == line) {
        EXPECT_TRUE(CircleOn(p.control)) << p.control;
      }
    }
  }
  EXPECT_FALSE(Shown(Built::kVeil)) << "line 12 waits for an order taken";

  // A buyer comes; its order is opened and accepted.
  OrderManager& orders = *game().orderManager;
  ASSERT_TRUE(RunUntil(
      [&] { return Shown("CustomerButton_Left") || Shown("CustomerButton_Right"); }, 60.0f));
  const bool left = Shown("CustomerButton_Left");
  const std::string customer = left ? "CustomerButton_Left" : "CustomerButton_Right";
  Click(customer);
  EXPECT_FALSE(Usable(OrderBuilder::kRefuseButton)) << "the first order is not to be refused";
  Click(OrderBuilder::kAcceptButton);
  ASSERT_EQ(Said(), Line(13));
  EXPECT_TRUE(CircleOn(left ? OrderBuilder::kLeftDisplay : OrderBuilder::kRightDisplay));
  const MA_Item& ordered = *(left ? orders.item_1 : orders.item_2);
  Click(Built::kVeil);
  Click(Built::kVeil);
  ASSERT_EQ(Said(), Line(15));

  // The materials bought at the vendor; the tutorial goes on once the last is in the bag.
  ASSERT_TRUE(Usable(VendorBuilder::kShopButton));
  Click(VendorBuilder::kShopButton);
  Run(0.5f);
  const ItemDatabase& database = *ItemDatabase::Instance();
  for (int line = 1; line <= 3; ++line) {
    const std::string& name = ordered.itemStats.MaterialName(line);
    if (name.empty()) continue;
    EXPECT_EQ(tutorial().stringNum, 16) << "not before every material is held";
    Buy(*database.GetMaterialByItemName(name), ordered.itemStats.MaterialAmount(line));
  }
  ASSERT_EQ(Said(), Line(16));

  // Left to the workstation, which is opened; the piece is made and its result closed.
  // The back key closes the shop, then the bag opened beside it.
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  Run(0.5f);
  ASSERT_FALSE(game().window_Inventory->IsVisible());
  Click(HudBuilder::kLeftButton);
  ASSERT_EQ(Said(), Line(17));
  EXPECT_FALSE(Usable(HudBuilder::kLeftButton)) << "the arrow has done its part";
  Click(WorkstationBuilder::kOpenButton);
  ASSERT_EQ(Said(), Line(18));
  PickRecipeOf(ordered);
  Click(WorkstationBuilder::kMakeButton);
  Run(4.0f);
  Click(WorkstationBuilder::kResultClose);
  ASSERT_EQ(Said(), Line(19));
  Click(Built::kVeil);
  ASSERT_EQ(Said(), Line(20));

  // Home, and the piece handed over.
  Click(HudBuilder::kHomeButton);
  ASSERT_EQ(Said(), Line(21));
  ASSERT_TRUE(RunUntil([&] { return Shown(customer); }, 5.0f));
  Click(customer);
  Click(OrderBuilder::kCompleteButton);
  ASSERT_EQ(Said(), Line(22));
  EXPECT_EQ(orders.tally.completed, 1);
  Click(Built::kVeil);
  ASSERT_EQ(Said(), Line(23));
  EXPECT_FALSE(game().isOnTutorial);
  EXPECT_TRUE(preferences.GetBool("Tutorial_Basic"));
  EXPECT_TRUE(Usable(VendorBuilder::kShopButton));
  EXPECT_TRUE(Usable(HudBuilder::kRightButton));
  Click(Built::kBox);
  EXPECT_EQ(Said(), "") << "the farewell is tapped away";

  // A finished tutorial is not shown again.
  StopGame();
  StartGame();
  Run(3.0f);
  EXPECT_FALSE(game().isOnTutorial);
  EXPECT_FALSE(tutorial().BoxShown());
}

TEST_F(TutorialTest, ATutorialLeftHalfwayStartsAgainAndItsSkipEndsItForGood) {
  ForgetTutorials();
  StartGame();
  ASSERT_EQ(Said(), Line(0));
  for (int line = 1; line <= 6; ++line) Click(Built::kVeil);
  ASSERT_EQ(Said(), Line(6));

  // Closed halfway: the next start begins it again from its first line, controls locked.
  StopGame();
  StartGame();
  ASSERT_EQ(Said(), Line(0));
  EXPECT_FALSE(Usable(VendorBuilder::kShopButton));

  Click(Built::kSkipBasic);
  EXPECT_FALSE(game().isOnTutorial);
  EXPECT_FALSE(tutorial().BoxShown());
  EXPECT_TRUE(preferences.GetBool("Tutorial_Basic"));
  EXPECT_FALSE(preferences.GetBool("Tutorial_Forge", false));
  Click(VendorBuilder::kShopButton);
  Run(0.5f);
  EXPECT_TRUE(game().window_Shop->IsVisible()) << "the shop's controls are the player's";
  EXPECT_FALSE(Usable("Button_Expedition")) << "the expeditions keep their own level";

  StopGame();
  StartGame();
  Run(3.0f);
  EXPECT_FALSE(game().isOnTutorial);
}

// The basic tutorial skipped, the level-up to 2 brings the forge tutorial after its notice;
// its second line takes the smith to the furnace with a piece of ore.
TEST_F(TutorialTest, TheLevelUpToTwoBringsTheForgeTutorialToTheFurnace) {
  ForgetTutorials();
  preferences.SetBool("Tutorial_Basic", true);
  StartGame();
  Run(3.0f);
  ASSERT_FALSE(game().isOnTutorial);
  LevelManager& levels = *game().levelManager;
  levels.GetExp(static_cast<int>(levels.ExpToLevelUp(1)));
  ASSERT_TRUE(RunUntil([&] { return record().level == 2; }, 2.0f));
  ASSERT_TRUE(RunUntil([&] { return tutorial().BoxShown(); }, 15.0f));
  ASSERT_EQ(Said(), Line(24));
  ASSERT_TRUE(Shown(Built::kSkipForge));

  const MA_Item* ore = ItemDatabase::Instance()->GetByItemID(18);
  ASSERT_NE(ore, nullptr);
  const int oreBefore = game().CheckStockAmount(ore);
  Click(Built::kVeil);
  ASSERT_EQ(Said(), Line(25));
  EXPECT_EQ(game().positionNum, 1) << "at the furnace";
  EXPECT_EQ(game().CheckStockAmount(ore), oreBefore + 1);
  EXPECT_FALSE(Usable(HudBuilder::kLeftButton));

  // Closed there (the back key saves the smith of level 2 first), the forge tutorial comes
  // again at the next start, from its first line.
  PressKey(KeyCode::Escape);
  Click("Button_1");  // no, the game goes on
  ASSERT_EQ(StoredRecord().level, 2);
  StopGame();
  StartGame();
  ASSERT_EQ(Said(), Line(24));
  Click(Built::kSkipForge);
  EXPECT_TRUE(preferences.GetBool("Tutorial_Forge"));
  EXPECT_TRUE(Usable(HudBuilder::kLeftButton));
}

}  // namespace
}  // namespace anvil
