/*
 * Drives item slots with simulated clicks and drags and checks what moved, what the slot and
 * tooltip show, and what the slot told its surroundings. A slot reaches the vendor, the
 * workstation and the mercenary panel through handler pointers, so small fakes take their place,
 * recording calls and answering with values the test sets. The common fixture supplies two slots,
 * source and target, which a test fills, flags and connects to a fake before it drags. Assigning
 * empties a slot first and resets its count, grade and enchantment, so tests set grade and
 * enchantment after Assign.
 */
#include <vector>

#include "items/MaterialSlotHandler.h"
#include "items/MercenaryEquipHandler.h"
#include "items/SellSlotHandler.h"
#include "tests/unit/items/ItemsFixture.h"

namespace anvil::items_test {
namespace {

using Kind = TooltipLine::Kind;

// The vendor's side of the sell slot, as far as the slot sees it.
class FakeSellCounter : public SellSlotHandler {
 public:
  // Keeps the slot the goods came from, not the item, so the pointer still tells the origin once
  // that slot has been emptied.
  void SetSellItem(ItemSlotManager* source) override { sellItem = source; }
  void ChooseMultiSell() override { ++choosers; }
  // Has to be pointed at the slot under test before a drag, since it starts as null.
  ItemSlotManager* SellItemSlot() override { return sellSlot; }
  bool TakesGoods() const override { return true; }
  void SyncCurrencies(int price) override { prices.push_back(price); }

  ItemSlotManager* sellSlot = nullptr;
  ItemSlotManager* sellItem = nullptr;
  int choosers = 0;
  // Prices in the order they were reported, so the last entry is the one the player would see.
  std::vector<int> prices;
};

// The workstation's side of the material drop slot.
class FakeWorkstation : public MaterialSlotHandler {
 public:
  void SetMaterialItem(ItemSlotManager* source) override { materialItem = source; }
  void ChooseMultiMaterial() override { ++choosers; }
  // The slot that receives the material, which may be another one than the slot it was dropped on.
  ItemSlotManager* MaterialItemSlot() override { return materialSlot; }

  ItemSlotManager* materialSlot = nullptr;
  ItemSlotManager* materialItem = nullptr;
  int choosers = 0;
};

// The mercenary panel, showing a mercenary of `shownClass`.
class FakeMercenaryPanel : public MercenaryEquipHandler {
 public:
  int SelectedMercenaryClass() const override { return shownClass; }
  // Records the item with the flag that tells weapon (true) from armour (false); a null item
  // stands for an emptied slot.
  void RefreshInfo(const MA_Item* item, bool weapon) override {
    refreshes.push_back({item, weapon});
  }
  void ClearStoredArmor() override { ++armourCleared; }
  void ClearStoredWeapon() override { ++weaponCleared; }

  int shownClass = 0;
  std::vector<std::pair<const MA_Item*, bool>> refreshes;
  int armourCleared = 0;
  int weaponCleared = 0;
};

// Both slots start empty and lie 200 apart while being 60 wide, so a drag meets one of them at a
// time.
class ItemSlotManagerTest : public ItemsFixture {
 protected:
  ItemSlotManagerTest()
      : source(AddSlot("Source", {100, 100, 60, 60})),
        target(AddSlot("Target", {300, 100, 60, 60})) {}

  // Goes through the event system instead of calling the slots, so the drop rules run as they
  // would for a player's pointer.
  void Drag(ItemSlotManager& from, ItemSlotManager& to) {
    events->DragTo(from.gameObject(), to.gameObject());
  }
  void ClickOn(ItemSlotManager& slot) { events->Click(slot.gameObject()); }

  MA_Item& Bow() { return Weapon(103); }
  MA_Item& Dagger() { return Weapon(104); }
  MA_Item& Staff() { return Weapon(105); }

  ItemSlotManager& source;
  ItemSlotManager& target;
};

// ---- what a slot shows --------------------------------------------------------------------

TEST_F(ItemSlotManagerTest, AMaterialShowsItsCountIconNameAndRarity) {
  // Counts the event to show that one Assign raises it once, although the slot is emptied on the
  // way.
  int assigned = 0;
  target.onAssign.AddListener([&assigned](ItemSlotManager&) { ++assigned; });
  ASSERT_TRUE(target.Assign(&Iron(), 12));

  EXPECT_EQ(target.GetInfo(), &Iron());
  EXPECT_EQ(target.item_Amount, 12);
  EXPECT_TRUE(target.amount_Text->enabled());
  EXPECT_EQ(target.amount_Text->text(), "12");
  EXPECT_EQ(target.iconImage->sprite, "icons/items/iron ingot.svg");
  EXPECT_TRUE(target.iconImage->enabled());
  EXPECT_EQ(target.rarityFrame->sprite, "art/ui/slot_rarity_1_common");
  EXPECT_EQ(target.itemName->text(), "Iron ingot");
  EXPECT_EQ(assigned, 1);
}

TEST_F(ItemSlotManagerTest, APieceHidesTheCountAndKeepsIt) {
  // Neither this 4 nor the 9 passed below survives: emptying sets the count back to 1, and a piece
  // that does not stack ignores the amount it is given.
  target.item_Amount = 4;
  ASSERT_TRUE(target.Assign(&Sword(), 9));
  EXPECT_FALSE(target.amount_Text->enabled());
  EXPECT_EQ(target.item_Amount, 1) << "assigning empties the slot first";
  // Null is turned down before the slot is emptied, so the sword stays.
  EXPECT_FALSE(target.Assign(nullptr, 1));
  EXPECT_EQ(target.GetInfo(), &Sword()) << "no item changes nothing";
}

TEST_F(ItemSlotManagerTest, EmptyingResetsCountGradeEnchantmentAndTexts) {
  int emptied = 0;
  // Added before the first Assign on purpose: that call empties the slot as well, even though it
  // was free, which gives the first of the two events.
  target.onUnassign.AddListener([&emptied](ItemSlotManager&) { ++emptied; });
  target.Assign(&Iron(), 7);
  target.grade = 2;
  target.enchantment = 3;
  target.Unassign();

  EXPECT_FALSE(target.IsAssigned());
  EXPECT_EQ(target.item_Amount, 1);
  EXPECT_EQ(target.grade, 0);
  EXPECT_EQ(target.enchantment, 0);
  EXPECT_FALSE(target.amount_Text->enabled());
  EXPECT_EQ(target.itemName->text(), "");
  EXPECT_FALSE(target.iconImage->enabled());
  EXPECT_FALSE(target.rarityFrame->enabled());
  EXPECT_EQ(emptied, 2) << "once when assigning into it, once now";
}

TEST_F(ItemSlotManagerTest, DecreasingKeepsTheRestOrEmptiesTheSlot) {
  struct Case {
    int held, taken, left;  // left 0: the slot is empty
  };
  // Taking 3 of 7 leaves 4. Taking all 7, or 9 when 7 are held, empties the slot, so the count
  // does not drop below zero.
  for (const Case c : {Case{7, 3, 4}, Case{7, 7, 0}, Case{7, 9, 0}}) {
    target.Assign(&Iron(), c.held);
    target.DecreaseItem(c.taken);
    EXPECT_EQ(target.IsAssigned(), c.left != 0) << c.held << " - " << c.taken;
    if (c.left != 0) {
      EXPECT_EQ(target.amount_Text->text(), std::to_string(c.left));
    }
  }
}

TEST_F(ItemSlotManagerTest, AMercenarySlotShowsItsClassPicture) {
  target.isMercenary = true;
  MA_Item archer;
  archer.mercenaryClass = MercenaryClass::Archer;
  target.Assign(&archer);
  EXPECT_EQ(target.iconImage->sprite, "UI/C_Archer");
  // A value without a picture of its own, to reach the fallback. The item is assigned again so
  // that the slot picks its picture anew.
  archer.mercenaryClass = static_cast<MercenaryClass>(12);
  target.Assign(&archer);
  EXPECT_EQ(target.iconImage->sprite, "UI/C_Knight") << "an unknown class shows the knight";
}

// ---- the tooltip --------------------------------------------------------------------------

TEST_F(ItemSlotManagerTest, AWeaponsTooltipListsEveryLineInItsStyle) {
  target.Assign(&Sword());
  target.grade = 2;
  target.enchantment = 3;
  target.OnTooltip(true);

  // The order matters as much as the words, since lines are compared by index. Enchantment 3
  // appears as +3 in the title and grade 2 as the letter A.
  const std::vector<TooltipLine> expected = {
      {Kind::Title, "<color=#9d9d9dff>+3 Copper shortsword</color>", "", "ItemTitle"},
      {Kind::Spacer, "", "", "Default"},
      {Kind::Columns, "Sword", "Copper", "ItemAttribute"},
      {Kind::Columns, "5 Damage", "", "ItemAttribute"},
      {Kind::Spacer, "", "", "Default"},
      {Kind::Text, "+2 Strength", "", "ItemStat"},
      {Kind::Text, "+10 HP", "", "ItemStat"},
      {Kind::Spacer, "", "", "Default"},
      {Kind::Text, "Grade: <color=#4fd672>A</color>", "", "ItemAttribute"},
      {Kind::Spacer, "", "", "Default"},
      {Kind::Text, "Quality: <color=#9d9d9dff>Poor</color>", "", "ItemAttribute"},
      {Kind::Text, "Blacksmith Level: 1", "", "ItemAttribute"},
      {Kind::Spacer, "", "", "Default"},
      {Kind::Text, "A short blade.", "", "ItemDescription"},
  };
  // Stops the test when the counts differ, because the loop indexes both lists.
  ASSERT_EQ(tooltip->lines().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const TooltipLine& line = tooltip->lines()[i];
    EXPECT_EQ(line.kind, expected[i].kind) << "line " << i;
    EXPECT_EQ(line.text, expected[i].text) << "line " << i;
    EXPECT_EQ(line.right, expected[i].right) << "line " << i;
    // A spacer draws no text, so its style is left out of the comparison and the "Default" entries
    // above are not checked.
    if (line.kind != Kind::Spacer) {
      EXPECT_EQ(line.style, expected[i].style) << "line " << i;
    }
  }
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_EQ(tooltip->width, TooltipBox::kItemTooltipWidth);
}

// The tooltip's words follow the language; the catalogue's kind and material stay as they are
// where a language has no word for them.
TEST_F(ItemSlotManagerTest, ATooltipSaysItsWordsInThePlayersLanguage) {
  // Copper is left out of the table to reach the fallback to the catalogue's word. The {value}
  // mark is replaced by the number, so a damage of 5 gives "攻撃力 5".
  localization.SetTable("ja", {{"copper shortsword", "銅のショートソード"},
                               {"ItemType_Sword", "剣"},
                               {"Tooltip_Damage", "攻撃力 {value}"},
                               {"Tooltip_Strength", "筋力 +{value}"},
                               {"Tooltip_HP", "体力 +{value}"}});
  ASSERT_TRUE(localization.SetLanguage("ja"));
  target.Assign(&Sword());
  target.OnTooltip(true);
  // Keeping two styles drops title, spacers and description, so the indexes below mean kind,
  // damage, strength and HP.
  std::vector<TooltipLine> words;
  for (const TooltipLine& line : tooltip->lines()) {
    if (line.style == "ItemAttribute" || line.style == "ItemStat") words.push_back(line);
  }
  // At least four, because the grade and quality lines that follow use the attribute style too.
  ASSERT_GE(words.size(), 4u);
  EXPECT_EQ(words[0].text, "剣");
  EXPECT_EQ(words[0].right, "Copper") << "no word for the material: the catalogue's own";
  EXPECT_EQ(words[1].text, "攻撃力 5");
  EXPECT_EQ(words[2].text, "筋力 +2");
  EXPECT_EQ(words[3].text, "体力 +10");
  EXPECT_EQ(Sword().Type, "Sword") << "the catalogue keeps its value";
}

TEST_F(ItemSlotManagerTest, TitlesCarryThePlusOnlyFromEnchantmentOne) {
  // With enchantment 0 the title has no "+0" in front of the name.
  target.Assign(&Shield());
  target.OnTooltip(true);
  EXPECT_EQ(tooltip->lines().front().text, "<color=#ffffffff>[copper round shield]</color>")
      << "a name without a translation shows the visible fallback";
  target.enchantment = 1;
  // Called again because the lines are built from the slot's state when the tooltip is opened.
  target.OnTooltip(true);
  EXPECT_EQ(tooltip->lines().front().text, "<color=#ffffffff>+1 [copper round shield]</color>");
}

TEST_F(ItemSlotManagerTest, AMaterialsTooltipHasNoGradeAndNoStats) {
  target.Assign(&Iron(), 3);
  target.OnTooltip(true);
  // Holds the left-hand text of the lines that are not spacers, so a stray grade, stat or level
  // line would make the lists differ.
  std::vector<std::string> texts;
  for (const TooltipLine& line : tooltip->lines()) {
    if (line.kind != Kind::Spacer) texts.push_back(line.text);
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"<color=#ffffffff>Iron ingot</color>", "Material",
                                             "Quality: <color=#ffffffff>Common</color>"}))
      << "smith level 0 shows no level line";
}

TEST_F(ItemSlotManagerTest, GradeLinesFollowTheGradeAndAnUnknownGradeShowsNone) {
  target.Assign(&Sword());
  // Grade 2 is covered by the weapon tooltip test above. Grade 4 has no letter, so no line is
  // expected.
  const std::vector<std::pair<int, std::string>> grades = {{0, "Grade: <color=#8c4a46>C</color>"},
                                                           {1, "Grade: <color=#668199>B</color>"},
                                                           {3, "Grade: <color=#d6b64f>S</color>"},
                                                           {4, ""}};
  for (const auto& [grade, line] : grades) {
    target.grade = grade;
    target.OnTooltip(true);
    // Starts empty for each grade, so a missing line compares equal to the empty text expected for
    // grade 4.
    std::string found;
    for (const TooltipLine& shown : tooltip->lines()) {
      if (shown.text.starts_with("Grade")) found = shown.text;
    }
    EXPECT_EQ(found, line) << "grade " << grade;
  }
}

// The flag is static and thus common to the slots. The test walks through open and close on one
// slot, then through opening on one and clicking another.
TEST_F(ItemSlotManagerTest, ClicksToggleTheTooltipThroughTheSharedFlag) {
  source.Assign(&Sword());
  target.Assign(&Iron(), 2);

  ClickOn(source);
  EXPECT_TRUE(tooltip->IsShown());
  EXPECT_TRUE(ItemSlotManager::onTooltip);
  ClickOn(source);
  EXPECT_FALSE(tooltip->IsShown()) << "a second click closes it";
  EXPECT_FALSE(ItemSlotManager::onTooltip);

  ClickOn(source);
  // The flag is already true here, yet the click must not simply close the tooltip, because it was
  // opened by a different slot.
  ClickOn(target);
  EXPECT_TRUE(tooltip->IsShown()) << "another slot's click moves the tooltip there";
  EXPECT_EQ(tooltip->lines().front().text, "<color=#ffffffff>Iron ingot</color>");
  ClickOn(target);
  EXPECT_FALSE(tooltip->IsShown());

  // Starts the last case from a closed tooltip, so that a click which wrongly opened one would
  // show.
  target.HideTooltip();
  target.tooltipEnabled = false;
  ClickOn(target);
  EXPECT_FALSE(tooltip->IsShown()) << "a slot without tooltips only closes";
}

TEST_F(ItemSlotManagerTest, OnlyALeftClickOnAFilledSlotCounts) {
  int clicks = 0;
  target.onClick.AddListener([&clicks](ItemSlotManager&) { ++clicks; });
  ClickOn(target);
  EXPECT_EQ(clicks, 0) << "a free slot";
  target.Assign(&Iron(), 1);
  // The slot is filled by now, so the button is the reason that neither the event nor the tooltip
  // follows.
  events->Click(target.gameObject(), PointerButton::Right);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(tooltip->IsShown());
  ClickOn(target);
  EXPECT_EQ(clicks, 1);
}

// ---- dropping on filled and free slots ----------------------------------------------------

TEST_F(ItemSlotManagerTest, DroppingOnAFreeSlotMovesCountGradeAndEnchantment) {
  source.Assign(&Sword());
  source.grade = 3;
  source.enchantment = 2;
  Drag(source, target);
  EXPECT_FALSE(source.IsAssigned());
  EXPECT_EQ(target.GetInfo(), &Sword());
  EXPECT_EQ(target.grade, 3);
  EXPECT_EQ(target.enchantment, 2);
  // The receiving slot also remembers the piece that was dropped into it.
  EXPECT_EQ(target.sourceItem, &Sword());

  // A static slot gives without losing: after the drag back both slots hold the sword.
  target.isStatic = true;
  Drag(target, source);
  EXPECT_EQ(target.GetInfo(), &Sword()) << "a static slot keeps its piece";
  EXPECT_EQ(source.GetInfo(), &Sword());
}

// Static works differently on the two ends of a drag. As target the slot refuses and the source
// keeps its 6 units; as source it replaces the target's sword and takes nothing in return.
TEST_F(ItemSlotManagerTest, StaticSlotsRefuseASwapOrHandACopy) {
  source.Assign(&Iron(), 6);
  target.Assign(&Sword());
  target.isStatic = true;
  Drag(source, target);
  EXPECT_EQ(target.GetInfo(), &Sword()) << "a static target takes nothing";
  EXPECT_EQ(source.item_Amount, 6);

  target.isStatic = false;
  source.isStatic = true;
  Drag(source, target);
  EXPECT_EQ(target.GetInfo(), &Iron()) << "a static source hands its item over";
  EXPECT_EQ(source.GetInfo(), &Iron());
}

// Assigning resets a slot, so a swap has to remember both sides before it writes either. Otherwise
// the sword's grade 1 and enchantment 4 would be lost, or the count of 6.
TEST_F(ItemSlotManagerTest, ASwapCarriesEverythingBothWays) {
  source.Assign(&Iron(), 6);
  target.Assign(&Sword());
  target.grade = 1;
  target.enchantment = 4;
  Drag(source, target);
  EXPECT_EQ(target.GetInfo(), &Iron());
  EXPECT_EQ(target.item_Amount, 6);
  EXPECT_EQ(target.amount_Text->text(), "6");
  // Iron came with grade 0, so the sword's grade must not stay behind in the slot.
  EXPECT_EQ(target.grade, 0);
  EXPECT_EQ(source.GetInfo(), &Sword());
  EXPECT_EQ(source.grade, 1);
  EXPECT_EQ(source.enchantment, 4);
}

TEST_F(ItemSlotManagerTest, AOneUnitSlotTakesOneOfAStack) {
  // One unit of the 7 goes over, which leaves 6 in the source and 1 in the target.
  target.limit_Amount = true;
  source.Assign(&Iron(), 7);
  Drag(source, target);
  EXPECT_EQ(source.item_Amount, 6);
  EXPECT_EQ(source.amount_Text->text(), "6");
  EXPECT_EQ(target.GetInfo(), &Iron());
  EXPECT_EQ(target.item_Amount, 1);

  // Holds the same material as the target, so this also shows that equal items are not stacked
  // beyond the limit of one.
  ItemSlotManager& third = AddSlot("Third", {500, 100, 60, 60});
  third.Assign(&Iron(), 2);
  Drag(third, target);
  EXPECT_EQ(third.item_Amount, 2) << "a filled one-unit slot takes no swap and no stack";
  EXPECT_EQ(target.item_Amount, 1);
}

TEST_F(ItemSlotManagerTest, DraggingOutsideEverySlotKeepsTheItem) {
  source.Assign(&Iron(), 3);
  // A point away from both slots, with nothing placed there by the test.
  events->DragToPoint(source.gameObject(), {900, 600});
  EXPECT_EQ(source.item_Amount, 3);
  EXPECT_FALSE(inventory->deleteConfirmation->activeSelf()) << "only the trash throws away";
}

// ---- the vendor's and the workstation's slots ---------------------------------------------

TEST_F(ItemSlotManagerTest, ASinglePieceOnTheSellSlotShowsItsPrice) {
  FakeSellCounter vendor;
  // The slot asks its handler where goods belong, so the fake has to name the target itself.
  vendor.sellSlot = &target;
  target.m_SellSlot = true;
  target.sellHandler = &vendor;
  source.Assign(&Sword());
  Drag(source, target);
  EXPECT_EQ(vendor.sellItem, &source);
  EXPECT_FALSE(source.IsAssigned());
  EXPECT_EQ(target.GetInfo(), &Sword());
  ASSERT_FALSE(vendor.prices.empty());
  // The last price is compared, not the whole list, because assigning empties the slot first and
  // emptying can report a 0 before the 125.
  EXPECT_EQ(vendor.prices.back(), 125);

  target.Unassign();
  EXPECT_EQ(vendor.prices.back(), 0) << "emptying the sell slot clears the price";
}

TEST_F(ItemSlotManagerTest, AStackOnTheSellSlotOpensTheChooserAndMovesNothing) {
  FakeSellCounter vendor;
  vendor.sellSlot = &target;
  target.m_SellSlot = true;
  target.sellHandler = &vendor;
  source.Assign(&Iron(), 3);
  Drag(source, target);
  // The amount is not chosen yet, so the stack of 3 stays where it is and the sell slot stays
  // free.
  EXPECT_EQ(vendor.choosers, 1);
  EXPECT_EQ(source.item_Amount, 3);
  EXPECT_FALSE(target.IsAssigned());
}

TEST_F(ItemSlotManagerTest, SellAndMaterialSlotsWithoutTheirFeatureRefuse) {
  // A single unit, so that a refusal is not mistaken for a stack waiting on the chooser.
  source.Assign(&Iron(), 1);
  // The first round makes the target a sell slot and the second a material slot, both without a
  // handler to serve them.
  for (const bool sell : {true, false}) {
    target.m_SellSlot = sell;
    target.m_AbleMultiItem = !sell;
    Drag(source, target);
    EXPECT_EQ(source.GetInfo(), &Iron());
    EXPECT_FALSE(target.IsAssigned());
  }
  FakeSellCounter vendor;
  target.sellHandler = &vendor;
  target.m_SellSlot = true;
  // A handler is present this time, so the refusal comes from the two flags being set together.
  // SetSellItem must not have been called.
  target.m_AbleMultiItem = true;
  Drag(source, target);
  EXPECT_EQ(vendor.sellItem, nullptr) << "a sell slot that is also a material slot refuses";
}

TEST_F(ItemSlotManagerTest, TheMaterialSlotTakesOneUnitOrOpensTheChooserForASkilledSmith) {
  FakeWorkstation workstation;
  // Separate from the drop target, to show that the unit lands in the slot the workstation names.
  ItemSlotManager& materialSlot = AddSlot("MaterialSlot", {500, 100, 60, 60});
  workstation.materialSlot = &materialSlot;
  target.m_AbleMultiItem = true;
  target.materialHandler = &workstation;

  // Without the skill one unit goes straight over: 5 becomes 4 and the chooser stays closed.
  source.Assign(&Iron(), 5);
  Drag(source, target);
  EXPECT_EQ(workstation.materialItem, &source);
  EXPECT_EQ(source.item_Amount, 4);
  EXPECT_EQ(materialSlot.GetInfo(), &Iron());
  EXPECT_EQ(workstation.choosers, 0);

  // With this entry at 2 the same drop opens the chooser instead, and the source stays at 4 until
  // an amount is chosen.
  record().skillSet[3] = 2;
  Drag(source, target);
  EXPECT_EQ(workstation.choosers, 1);
  EXPECT_EQ(source.item_Amount, 4);

  // The skill is still set, but a piece that does not stack skips the chooser. It takes the place
  // of the iron already in the material slot.
  source.Assign(&Sword());
  Drag(source, target);
  EXPECT_FALSE(source.IsAssigned()) << "a single piece goes over whole";
  EXPECT_EQ(materialSlot.GetInfo(), &Sword());
}

// ---- the mercenary panel ------------------------------------------------------------------

TEST_F(ItemSlotManagerTest, TheArmourSlotTakesArmourOnly) {
  FakeMercenaryPanel panel;
  target.isOnlyArmor = true;
  target.mercenaryPanel = &panel;
  // A weapon is turned away before the panel hears of it, so no refresh is recorded.
  source.Assign(&Sword());
  Drag(source, target);
  EXPECT_EQ(source.GetInfo(), &Sword());
  EXPECT_TRUE(panel.refreshes.empty());

  source.Assign(&Shield());
  source.grade = 2;
  Drag(source, target);
  EXPECT_EQ(target.GetInfo(), &Shield());
  EXPECT_EQ(target.grade, 2);
  EXPECT_FALSE(source.IsAssigned());
  ASSERT_FALSE(panel.refreshes.empty());
  EXPECT_EQ(panel.refreshes.back(), (std::pair<const MA_Item*, bool>{&Shield(), false}))
      << "after the refresh of the emptied slot, the mercenary is refreshed with the shield";

  // Dragging back out tells the panel to forget the armour and refreshes it with no item. The
  // clear count of 1 covers both drags, so putting the shield on and taking it off cause one clear
  // between them.
  Drag(target, source);
  EXPECT_EQ(source.GetInfo(), &Shield()) << "taking it off clears the stored armour";
  EXPECT_EQ(panel.armourCleared, 1);
  EXPECT_EQ(panel.refreshes.back().first, nullptr);
}

// One pairing of a class number with a catalogue weapon, and the outcome expected from the drop.
struct WeaponCase {
  int mercenaryClass;
  int weapon;
  bool fits;
  const char* message;  // shown when it does not fit; empty: none
};

class MercenaryWeaponTest : public ItemSlotManagerTest,
                            public ::testing::WithParamInterface<WeaponCase> {};

// A refused weapon stays in the source and the target remains free. For class 4 with weapon 101
// that means no move and the archers' notice.
TEST_P(MercenaryWeaponTest, TheWeaponSlotTakesOnlyWhatTheClassCarries) {
  const WeaponCase c = GetParam();
  FakeMercenaryPanel panel;
  panel.shownClass = c.mercenaryClass;
  target.isOnlyWeapon = true;
  target.mercenaryPanel = &panel;
  MA_Item& weapon = Weapon(c.weapon);
  source.Assign(&weapon);

  Drag(source, target);

  EXPECT_EQ(target.GetInfo(), c.fits ? &weapon : nullptr);
  EXPECT_EQ(source.GetInfo(), c.fits ? nullptr : &weapon);
  // Checked in both directions: the notice must appear for a refusal with a message and stay
  // hidden otherwise.
  EXPECT_EQ(game->noti_window->IsVisible(), *c.message != '\0');
  if (*c.message != '\0') {
    EXPECT_EQ(game->noti_Text->text(), c.message);
  }
  if (c.fits) {
    ASSERT_FALSE(panel.refreshes.empty());
    // The flag is true here, marking a weapon, where the armour slot passes false.
    EXPECT_EQ(panel.refreshes.back(), (std::pair<const MA_Item*, bool>{&weapon, true}));
  }
}

// Weapon 104 fits both class 0 and class 4, while 101 fits class 0 but not class 4. Class 12 has
// no rule of its own, so its drop is refused without a notice.
INSTANTIATE_TEST_SUITE_P(
    Classes, MercenaryWeaponTest,
    ::testing::Values(WeaponCase{0, 103, false, "Knights use swords and daggers"},
                      WeaponCase{0, 104, true, ""}, WeaponCase{0, 101, true, ""},
                      WeaponCase{4, 104, true, ""},
                      WeaponCase{4, 101, false, "Archers use bows, guns and daggers"},
                      WeaponCase{5, 101, false, "White mages use staves"},
                      WeaponCase{8, 105, true, ""}, WeaponCase{12, 101, false, ""}));

TEST_F(ItemSlotManagerTest, ASlotForBothArmourAndWeaponsTakesNothing) {
  FakeMercenaryPanel panel;
  target.isOnlyArmor = true;
  target.isOnlyWeapon = true;
  target.mercenaryPanel = &panel;
  // One piece of each kind: the shield fails as a weapon and the sword fails as armour, so neither
  // gets in.
  for (MA_Item* piece : {&Shield(), &Sword()}) {
    source.Assign(piece);
    Drag(source, target);
    EXPECT_EQ(source.GetInfo(), piece);
    EXPECT_FALSE(target.IsAssigned());
  }
}

// ---- the trash ----------------------------------------------------------------------------

TEST_F(ItemSlotManagerTest, TheTrashAsksFirstUnlessThrowingAwayIsOff) {
  // A plain canvas child with an image and no slot component, placed to the right of the test
  // slots. With its pivot at the corner it covers 700 to 760 across.
  GameObject& trash = *canvasObject->CreateChild("Trash");
  trash.transform.size = {60, 60};
  trash.transform.pivot = {0, 0};
  trash.SetWorldPosition({700, 100, 0});
  trash.AddComponent<Image>();
  source.Assign(&Iron(), 4);

  // With throwing away turned off the same drop must not even ask.
  source.throwAwayEnabled = false;
  events->DragTo(source.gameObject(), trash);
  EXPECT_FALSE(inventory->deleteConfirmation->activeSelf());

  source.throwAwayEnabled = true;
  events->DragTo(source.gameObject(), trash);
  EXPECT_TRUE(inventory->deleteConfirmation->activeSelf());
  // The inventory remembers the slot while the question is open, so the answer can be applied to
  // the right stack.
  EXPECT_EQ(inventory->pendingThrowAway(), &source);
  EXPECT_EQ(source.item_Amount, 4) << "nothing goes before the player says yes";
}

}  // namespace
}  // namespace anvil::items_test
