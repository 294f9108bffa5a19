/*
 * Drives the inventory window in the running game scene by clicks, drags and the back key, then
 * checks where the goods ended up. The same goods are seen in three places: the slots of the
 * grids, the stored record, and the held list behind ItemDatabase and CheckStockAmount. Moving
 * goods between slots or tabs changes the slots alone, while a confirmed throw-away must change
 * all three. The tests also cover what surrounds a drag: the tabs, the item tooltip, the
 * full-inventory notice and the throw-away question.
 */
#include <functional>
#include <string>
#include <vector>

#include "items/ItemSlotManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/windows/DeleteConfirmationBuilder.h"
#include "tests/integration/items/InventoryFixture.h"

namespace anvil {
namespace {

// Adds nothing to the fixture; it only gives these tests a suite name of their own. GoogleTest
// builds a new fixture object for each test.
class InventoryDragTest : public InventoryFixture {};

TEST_F(InventoryDragTest, IronDraggedOntoIronMergesIntoOneStack) {
  StartWith();
  game().AddItem(Item(kIronIngot), 10);
  // A second iron stack in the same grid, as a one-unit slot or a vendor return leaves one.
  Slot(1, 4).Assign(Item(kIronIngot), 5);

  // The target's 5 and the dragged 10 become 15 in the target, and the source slot is freed, so
  // one slot of the grid stays in use.
  Drag(Slot(1, 0), Slot(1, 4));

  EXPECT_FALSE(Slot(1, 0).IsAssigned());
  EXPECT_EQ(IdIn(1, 4), kIronIngot);
  EXPECT_EQ(Slot(1, 4).item_Amount, 15);
  EXPECT_EQ(Slot(1, 4).amount_Text->text(), "15");
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), kSlotsPerGrid - 1);
  // The second stack was put straight into its slot, so the record never heard of it: it still
  // says 10 while the grid shows 15.
  ASSERT_EQ(record().item.size(), 1u) << "moving goods leaves the record alone";
  EXPECT_EQ(record().item[0].itemAmount, 10);
}

TEST_F(InventoryDragTest, SwappingASwordWithAShieldCarriesGradeAndEnchantment) {
  StartWith();
  // The third argument is the grade and the last the enchantment, as the checks after the swap
  // show. The sword gets 2 for both and the shield 0, so a value left behind in a slot would be
  // noticed.
  game().AddItem(Item(kSword), 1, 2, true, 2);
  game().AddItem(Item(kShield), 1, 0, true, 0);
  ASSERT_EQ(IdIn(1, 0), kSword);
  ASSERT_EQ(IdIn(1, 1), kShield);

  Drag(Slot(1, 0), Slot(1, 1));

  EXPECT_EQ(IdIn(1, 1), kSword);
  EXPECT_EQ(Slot(1, 1).grade, 2);
  EXPECT_EQ(Slot(1, 1).enchantment, 2);
  EXPECT_EQ(IdIn(1, 0), kShield);
  EXPECT_EQ(Slot(1, 0).grade, 0);
  EXPECT_EQ(Slot(1, 0).enchantment, 0);
  // Compares slot addresses: the lookup has to follow the sword to its new slot, not merely find
  // the right grade.
  EXPECT_EQ(game().GetGrade(Item(kSword)), &Slot(1, 1)) << "orders read the grade from here";

  input().Click(Slot(1, 1).gameObject());
  const TooltipBox& tooltip = *game().toolTip->GetComponent<TooltipBox>();
  ASSERT_TRUE(tooltip.IsShown());
  EXPECT_EQ(tooltip.lines().front().text, "<color=#9d9d9dff>+2 Copper Shortsword</color>");
  // Grades count up from 0 through the letters C, B, A, S, so grade 2 reads A. The line may stand
  // anywhere in the tooltip, so all lines are searched.
  bool gradeA = false;
  for (const TooltipLine& line : tooltip.lines()) {
    gradeA = gradeA || line.text == "Grade: <color=#4fd672>A</color>";
  }
  EXPECT_TRUE(gradeA);
}

TEST_F(InventoryDragTest, ClosingTheInventoryClosesTheItemTooltip) {
  StartWith();
  game().AddItem(Item(kShield), 1);
  const TooltipBox& tooltip = *game().toolTip->GetComponent<TooltipBox>();
  input().Click(Slot(1, 0).gameObject());
  ASSERT_TRUE(tooltip.IsShown());

  Click("Button_Close");
  EXPECT_FALSE(game().window_Inventory->IsVisible());
  EXPECT_FALSE(tooltip.IsShown());
}

// Whatever opens while the tooltip is up closes it first: it is never drawn over a window.
TEST_F(InventoryDragTest, AWindowOrDialogOpeningClosesTheItemTooltip) {
  struct Case {
    const char* name;
    std::function<void()> open;
  };
  StartWith();
  game().AddItem(Item(kShield), 1);
  game().AddItem(Item(kIronIngot), 3);
  const TooltipBox& tooltip = *game().toolTip->GetComponent<TooltipBox>();
  // The actions are only stored here and run in the loop below. They capture by reference, so they
  // must not outlive this test body. The trash case drags the iron in slot 1, leaving the shield
  // in slot 0 for the tooltip.
  const std::vector<Case> cases = {
      {"the options window", [&] { Click(HudBuilder::kOptionsButton); }},
      {"the throw-away question", [&] { Drag(Slot(1, 1), InventoryWindowBuilder::kTrash); }},
      {"the quit question", [&] { game().ApplicationQuit(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    input().Click(Slot(1, 0).gameObject());
    ASSERT_TRUE(tooltip.IsShown());
    c.open();
    Run(0.1f);
    EXPECT_FALSE(tooltip.IsShown());
    // The back key closes what opened, leaving the inventory.
    session->engine().input().PressKey(KeyCode::Escape);
    // The key stays down for a short run before its release, so the game has time to see the
    // press.
    Run(0.05f);
    session->engine().input().ReleaseKey(KeyCode::Escape);
    Run(0.5f);
    // The next case clicks a slot of this window, so the loop can't go on if Escape closed the
    // inventory too.
    ASSERT_TRUE(game().window_Inventory->IsVisible());
  }
}

TEST_F(InventoryDragTest, AStackDroppedOnAOneUnitSlotLeavesTheRestBehind) {
  StartWith();
  // The limit is set on an empty slot away from the front, so the 7 ingots still land in slot 0.
  // The drop then takes 1 and leaves 6.
  Slot(1, 5).limit_Amount = true;
  game().AddItem(Item(kIronIngot), 7);

  Drag(Slot(1, 0), Slot(1, 5));

  EXPECT_EQ(Slot(1, 0).item_Amount, 6);
  EXPECT_EQ(Slot(1, 0).amount_Text->text(), "6");
  EXPECT_EQ(IdIn(1, 5), kIronIngot);
  EXPECT_EQ(Slot(1, 5).item_Amount, 1);
}

// Expects the tab to carry an Image; the pointer is not checked.
Color TabColour(const GameObject& tab) { return tab.GetComponent<Image>()->color; }

TEST_F(InventoryDragTest, ATabSwitchesTheGridOnShowOnceItsGridIsBought) {
  const PlayerData stored = RecordWithGrids();
  StartWith(&stored);
  Click("Tab_3");
  EXPECT_TRUE(Grid(1).m_Container->activeSelf()) << "grid 3 is not bought";
  Click("Tab_2");
  EXPECT_FALSE(Grid(1).m_Container->activeSelf());
  EXPECT_TRUE(Grid(2).m_Container->activeSelf());
  EXPECT_FALSE(Grid(3).m_Container->activeSelf());
  EXPECT_EQ(TabColour(Object("Tab_2")), Color::White()) << "the tab in use is lit";
  EXPECT_EQ(TabColour(Object("Tab_1")), (Color{0.5f, 0.5f, 0.5f, 1.0f})) << "the others are grey";
  Click("Tab_1");
  EXPECT_TRUE(Grid(1).m_Container->activeSelf());
  EXPECT_FALSE(Grid(2).m_Container->activeSelf());
  EXPECT_EQ(TabColour(Object("Tab_1")), Color::White());
  EXPECT_EQ(TabColour(Object("Tab_2")), (Color{0.5f, 0.5f, 0.5f, 1.0f}));
}

// A grid shown while its tab is off is hidden again a second after the tabs start.
TEST_F(InventoryDragTest, AGridWhoseTabIsOffIsHiddenASecondAfterTheStart) {
  const PlayerData stored = RecordWithGrids();
  StoreRecord(stored);
  StartGame();
  // Has to come before the window first opens, because the one-second delay counts from there. The
  // grid is still showing right after the opening, which proves that the delayed step hides it.
  Grid(2).m_Container->SetActive(true);
  OpenInventory();  // the tabs start with the window's first opening
  EXPECT_TRUE(Grid(2).m_Container->activeSelf());
  Run(1.0f);
  EXPECT_FALSE(Grid(2).m_Container->activeSelf());
  EXPECT_TRUE(Grid(1).m_Container->activeSelf());
}

TEST_F(InventoryDragTest, AnItemDroppedOnABoughtGridsTabMovesThere) {
  const PlayerData stored = RecordWithGrids();
  StartWith(&stored);
  game().AddItem(Item(kShield), 1, 1);
  // Drops the sounds made so far, so that the single click counted below belongs to the drag.
  audio.ClearCalls();

  Drag(Slot(1, 0), "Tab_2");

  EXPECT_FALSE(Slot(1, 0).IsAssigned());
  EXPECT_EQ(IdIn(2, 0), kShield);
  EXPECT_EQ(Slot(2, 0).grade, 1);
  EXPECT_EQ(audio.PlayCount("UI_Click"), 1);
  EXPECT_EQ(record().item.size(), 1u);

  // Both source slots are empty by now. One drag aims at a bought grid and the other at one not
  // bought, and neither may add anything to grid 2.
  Drag(Slot(1, 1), "Tab_2");
  Drag(Slot(1, 2), "Tab_3");
  EXPECT_EQ(Grid(2).CheckEmptySlotNum(), kSlotsPerGrid - 1) << "free slots are not dragged";

  // Brings grid 2 on show first, so the drag back starts from a visible slot.
  Click("Tab_2");
  Drag(Slot(2, 0), "Tab_1");
  EXPECT_EQ(IdIn(1, 0), kShield) << "and back to grid 1 from grid 2";
}

TEST_F(InventoryDragTest, MovingToAFullGridRaisesFullInventoryUnlessTheMaterialMerges) {
  PlayerData stored = RecordWithGrids();
  // The last number is the place: hundreds give the grid and the rest the slot, so 200 is grid 2
  // slot 0 and 101 is grid 1 slot 1.
  stored.item.emplace_back(kIronIngot, 4, 0, 0, 200);
  stored.item.emplace_back(kIronIngot, 6, 0, 0, 100);
  // Starts at 1 because the iron holds slot 0; the swords fill the remaining slots of grid 2.
  for (int slot = 1; slot < kSlotsPerGrid; ++slot)
    stored.item.emplace_back(kSword, 1, 0, 0, 200 + slot);
  stored.item.emplace_back(kShield, 1, 0, 0, 101);
  StartWith(&stored);
  ASSERT_TRUE(Grid(2).IsFull());
  ASSERT_EQ(IdIn(1, 0), kIronIngot);
  ASSERT_EQ(IdIn(1, 1), kShield);

  Drag(Slot(1, 1), "Tab_2");
  EXPECT_EQ(IdIn(1, 1), kShield) << "the shield stays";
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), "Your inventory is full.");
  // The notice is dismissed here so that the check at the end can tell whether the second move
  // raised one.
  Click("Button_Ok");
  Run(0.3f);

  // Grid 2 is still full, but the 6 ingots need no free slot: they join the 4 already there and
  // make 10.
  Drag(Slot(1, 0), "Tab_2");
  EXPECT_FALSE(Slot(1, 0).IsAssigned());
  EXPECT_EQ(IdIn(2, 0), kIronIngot);
  EXPECT_EQ(Slot(2, 0).item_Amount, 10);
  EXPECT_FALSE(NoticeShown());
}

TEST_F(InventoryDragTest, ThrowingAwayAsksFirstAndThenRecordHeldListAndGridAgree) {
  StartWith();
  game().AddItem(Item(kIronIngot), 8);
  game().AddItem(Item(kSword), 1, 1);

  // The question names the piece, with its count when there are several, beside its icon.
  const auto question = [this] {
    return Object(InventoryWindowBuilder::kDeleteConfirmation)
        .FindChild("Question")
        ->GetComponent<Text>()
        ->text();
  };
  // The reference return type is spelled out because a plain auto lambda would return the slot
  // manager by value.
  const auto preview = [this]() -> ItemSlotManager& {
    return *Object(DeleteConfirmationBuilder::kPreview).GetComponent<ItemSlotManager>();
  };
  // Both names are translated before the language changes further down, so they fit the English
  // questions only; the Japanese check translates again.
  const std::string sword = localization.Translate(Item(kSword)->itemName);
  const std::string iron = localization.Translate(Item(kIronIngot)->itemName);
  Drag(Slot(1, 1), InventoryWindowBuilder::kTrash);
  EXPECT_TRUE(ConfirmationShown());
  EXPECT_EQ(question(), "Throw away " + sword + "? It will be gone for good.");
  EXPECT_EQ(preview().GetInfo(), Item(kSword));
  Click(InventoryWindowBuilder::kDeleteNo);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_EQ(IdIn(1, 1), kSword) << "no keeps the sword";

  // Refusing left the sword in its slot, so the same drag asks again, and this time the answer is
  // yes.
  Drag(Slot(1, 1), InventoryWindowBuilder::kTrash);
  audio.ClearCalls();
  Click(InventoryWindowBuilder::kDeleteYes);
  EXPECT_FALSE(ConfirmationShown());
  EXPECT_FALSE(Slot(1, 1).IsAssigned());
  EXPECT_EQ(audio.PlayCount("CARDBOARD_Drop_Pieces_mono"), 1);
  ASSERT_EQ(record().item.size(), 1u);
  EXPECT_EQ(record().item[0].itemID, kIronIngot);
  EXPECT_FALSE(ItemDatabase::Instance()->SearchItem(kSword));
  EXPECT_EQ(game().CheckStockAmount(Item(kSword)), 0);

  Drag(Slot(1, 0), InventoryWindowBuilder::kTrash);
  EXPECT_EQ(question(), "Throw away 8 × " + iron + "? They will be gone for good.");
  EXPECT_EQ(preview().GetInfo(), Item(kIronIngot));
  EXPECT_EQ(preview().item_Amount, 8);
  // Changed while the question is still open. It is refused and asked again, so the text read next
  // was made under the new language.
  ASSERT_TRUE(localization.SetLanguage("ja"));
  Click(InventoryWindowBuilder::kDeleteNo);
  Drag(Slot(1, 0), InventoryWindowBuilder::kTrash);
  EXPECT_EQ(question(), localization.Translate(Item(kIronIngot)->itemName) +
                            "を8個捨てますか？捨てたアイテムは元に戻せません。")
      << "in the player's language";
  // Takes the whole stack of 8, not one piece: the record entry, the held count and the slot all
  // go.
  Click(InventoryWindowBuilder::kDeleteYes);
  EXPECT_TRUE(record().item.empty());
  EXPECT_EQ(ItemDatabase::Instance()->GetAmountItem("iron ingot"), 0);
  EXPECT_EQ(Grid(1).CheckEmptySlotNum(), kSlotsPerGrid);
}

TEST_F(InventoryDragTest, ThrowingAwayRunesLeavesTheRuneCountAndTheNextSyncShowsThemAgain) {
  PlayerData stored;
  // Only the rune count is set and the item list stays empty, yet slot 0 shows a rune stack, so
  // the slot is filled from the count.
  stored.runes = 7;
  StartWith(&stored);
  ASSERT_EQ(IdIn(1, 0), kRune);

  Drag(Slot(1, 0), InventoryWindowBuilder::kTrash);
  Click(InventoryWindowBuilder::kDeleteYes);
  EXPECT_FALSE(Slot(1, 0).IsAssigned());
  EXPECT_EQ(record().runes, 7);

  // The count of 7 survived the throw-away, so syncing fills the freed slot with 7 again.
  game().SyncRuneAmount();
  EXPECT_EQ(IdIn(1, 0), kRune);
  EXPECT_EQ(Slot(1, 0).item_Amount, 7);
}

}  // namespace
}  // namespace anvil
