#include <algorithm>

#include "crafting/RecipeBook.h"
#include "items/ItemDatabase.h"
#include "items/MaterialInfoManager.h"
#include "items/catalogue/MA_Item.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Slider.h"
#include "scenes/features/VendorBuilder.h"
#include "scenes/replay/PlayerInput.h"
#include "scenes/windows/ShopWindowBuilder.h"
#include "shop/VendorManager.h"
#include "tests/integration/crafting/WorkstationFixture.h"

namespace anvil {
namespace {

// The workstation played through the real game scene: picking a kind and a recipe, reading
// the held and needed counts, making a piece through the making screen, the count of made
// pieces and its achievements, the amount chooser of a material slot, and what a restart keeps.
class WorkstationTest : public WorkstationFixture {};

TEST_F(WorkstationTest, ARecipeShowsItsMaterialsHeldAndNeededAndItsValue) {
  OpenWorkstationWith(RecordWith(3, 0));
  EXPECT_EQ(workstation().listAmount, 0) << "nothing listed before a kind is picked";
  EXPECT_TRUE(Shown(Built::kHint));

  PickKind(1);  // swords
  ASSERT_GT(workstation().listAmount, 0);
  EXPECT_EQ(TextOf(Built::kKindName), localization.Translate("UI_Workstation_Kind_1"));
  for (int i = 0; i < workstation().listAmount; ++i) {
    const MA_Item* recipe = workstation().itemSlot[static_cast<std::size_t>(i)]->GetInfo();
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->EquipType, EquipmentType::Weapon_Sword);
    EXPECT_LE(recipe->smithLevel, 1);
    EXPECT_TRUE(Shown(Built::kRecipeSlot + std::to_string(i)));
  }
  EXPECT_FALSE(Shown(Built::kRecipeSlot + std::to_string(workstation().listAmount)));

  PickRecipe(0);
  ASSERT_EQ(workstation().itemSlot[0]->GetInfo()->ID, kShortsword);
  EXPECT_EQ(TextOf(Built::kRecipeName), localization.Translate("copper shortsword"));
  EXPECT_EQ(RowText(1, "Name"), localization.Translate("copper ingot"));
  EXPECT_EQ(RowText(1, "Have"), "3");
  EXPECT_EQ(RowText(1, "Need"), "2");
  EXPECT_EQ(RowText(2, "Name"), localization.Translate("leather straps"));
  EXPECT_EQ(RowText(2, "Have"), "0");
  EXPECT_EQ(RowText(2, "Need"), "1");
  EXPECT_FALSE(Shown(Built::kMaterialRow + std::string("3"))) << "the recipe has two lines";
  // Sell value 125 with the order's 30 % mark-up: 162 bronze.
  EXPECT_EQ(workstation().price.bronze->text(), "162");
  EXPECT_EQ(workstation().price.silver->text(), "0");

  // The bag opened at the workstation shows in front of it; Escape closes the bag first.
  Click(GameSceneBuilder::kInventoryButton);
  Run(0.3f);
  ASSERT_TRUE(game().window_Inventory->IsVisible());
  Click(Slot(1, 0).gameObject().name);
  EXPECT_TRUE(Slot(1, 0).m_onToolTip) << "the click reached the bag's slot";
  PressKey(KeyCode::Escape);
  Run(0.3f);
  EXPECT_FALSE(game().window_Inventory->IsVisible());
  EXPECT_TRUE(WorkstationOpen());

  // Short of straps: the smith is told, nothing is taken and the work view stays.
  Click(Built::kMakeButton);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Material);
  EXPECT_EQ(RecordAmount(kCopperIngot), 3);
  EXPECT_TRUE(Shown(Built::kWorkView));
  EXPECT_FALSE(Shown(Built::kResultView));

  // Walking back to the counters closes the workstation; its button stays at its station.
  Click(HudBuilder::kHomeButton);
  Run(1.0f);
  EXPECT_FALSE(WorkstationOpen());
  EXPECT_FALSE(Shown(Built::kOpenButton));
}

TEST_F(WorkstationTest, MakingTakesTheMaterialsAndGivesAGradedPieceThatARestartKeeps) {
  preferences.SetInt(Workstation::kRewardAdsKey, 0);
  OpenWorkstationWith(RecordWith(5, 2));
  PickKind(1);
  PickRecipe(0);
  PressKey(KeyCode::Space);  // Make

  // The materials left the grids, the record and the held list at once.
  EXPECT_EQ(RecordAmount(kCopperIngot), 3);
  EXPECT_EQ(RecordAmount(kLeatherStraps), 1);
  EXPECT_EQ(ItemDatabase::Instance()->GetAmountItem("copper ingot"), 3);
  EXPECT_EQ(game().CheckStockAmount(Item(kCopperIngot)), 3);
  EXPECT_EQ(GridAmount(kCopperIngot), 3);
  EXPECT_EQ(GridAmount(kLeatherStraps), 1);
  // "RewardAds" at 0: an ad, and the count starts again.
  EXPECT_EQ(preferences.GetInt(Workstation::kRewardAdsKey), game().adsInterval);

  // The making screen: the tools swing and the text gains dots.
  ASSERT_TRUE(Shown(Built::kMakingScreen));
  EXPECT_FALSE(Shown(Built::kResultContent));
  EXPECT_FALSE(Shown(Built::kWorkView));
  const std::string making = localization.Translate("UI_Workstation_Making");
  EXPECT_EQ(TextOf(Built::kMakingText), making + ".");
  Run(0.5f);
  EXPECT_EQ(TextOf(Built::kMakingText), making + "..");
  EXPECT_TRUE(audio.IsPlaying("Making_Sound"));
  Run(3.2f);
  EXPECT_FALSE(Shown(Built::kMakingScreen));
  ASSERT_TRUE(Shown(Built::kResultContent));
  EXPECT_FALSE(audio.IsPlaying("Making_Sound"));
  EXPECT_EQ(audio.PlayCount("Make_Success"), 1);

  // The result names the grade; the piece is in the inventory and the record with it.
  const std::string letter = TextOf(Built::kGradeLetter);
  ASSERT_EQ(letter.size(), 1u);
  ASSERT_NE(std::string_view("CBAS").find(letter), std::string_view::npos) << letter;
  const int grade = static_cast<int>(std::string_view("CBAS").find(letter));
  EXPECT_EQ(TextOf(Built::kGradeReward), localization.Translate("UI_Workstation_Reward_" + letter));
  EXPECT_EQ(workstation().resultSlot->GetInfo()->ID, kShortsword);
  ItemSlotManager* piece = SlotOfPiece(kShortsword);
  ASSERT_NE(piece, nullptr);
  EXPECT_EQ(piece->grade, grade);
  EXPECT_EQ(RecordPieces(kShortsword, grade), 1);
  EXPECT_EQ(record().productionNum, 1);

  // Enter closes the result; the work view shows the counts left.
  PressKey(KeyCode::Return);
  EXPECT_TRUE(Shown(Built::kWorkView));
  EXPECT_FALSE(Shown(Built::kResultView));
  EXPECT_EQ(RowText(1, "Have"), "3");
  PressKey(KeyCode::Space);  // a second piece
  EXPECT_EQ(preferences.GetInt(Workstation::kRewardAdsKey), game().adsInterval - 1);
  Run(4.0f);

  const std::vector<int> grades = PieceGrades(kShortsword);
  ASSERT_EQ(grades.size(), 2u);

  game().Save();
  Run(0.5f);
  StopGame();
  StartGame();
  EXPECT_EQ(record().productionNum, 2);
  EXPECT_EQ(RecordAmount(kShortsword), 2);
  EXPECT_EQ(PieceGrades(kShortsword), grades) << "each piece keeps its grade";
  EXPECT_EQ(RecordPieces(kShortsword, grade), std::count(grades.begin(), grades.end(), grade));
  EXPECT_EQ(RecordAmount(kCopperIngot), 1);
  EXPECT_EQ(GridAmount(kCopperIngot), 1);
}

TEST_F(WorkstationTest, ANewSmithMakesAPieceFromVendorMaterialsWorthMoreThanTheyCost) {
  StartGame();
  TextString::Shared(localization).SetString();
  VendorManager& vendor = *game().vendorManager;
  const auto buy = [&](int id, int amount) {
    const auto at = std::find_if(vendor.items.begin(), vendor.items.end(),
                                 [id](const MA_Item* item) { return item->ID == id; });
    ASSERT_NE(at, vendor.items.end()) << "the vendor sells " << id;
    Click("VendorSlot_" + std::to_string(at - vendor.items.begin()));
    Click(ShopWindowBuilder::kBuyButton);
    for (int i = 1; i < amount; ++i) {
      Click(UiFactory::ChooserPart(ShopWindowBuilder::kBuyChooser, UiFactory::kChooserPlus));
    }
    Click(UiFactory::ChooserPart(ShopWindowBuilder::kBuyChooser, UiFactory::kChooserConfirm));
  };
  Click(VendorBuilder::kShopButton);
  Run(0.3f);
  const int money = record().money;
  buy(kCopperIngot, 2);
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  Run(0.5f);
  ASSERT_FALSE(game().window_Shop->IsVisible());

  // The order material panel, shown over the counter, goes when a piece is made.
  UiFactory ui(scene());
  GameObject* panel = ui.MakeObject("MaterialPanel", &Object(GameSceneBuilder::kWindowCanvas),
                                    {900.0f, 200.0f, 200.0f, 120.0f});
  game().materialInfo = panel->AddComponent<MaterialInfoManager>();
  Run(0.1f);
  ASSERT_TRUE(game().materialInfo->IsShown());

  Click(HudBuilder::kLeftButton);
  Run(1.0f);
  Click(Built::kOpenButton);
  Run(0.3f);
  PickKind(1);
  PickRecipe(0);
  EXPECT_EQ(RowText(1, "Have"), "2");
  EXPECT_EQ(RowText(2, "Have"), "0");
  // The straps bought with the workstation open show at once.
  Click(VendorBuilder::kShopButton);
  Run(0.3f);
  buy(kLeatherStraps, 1);
  EXPECT_EQ(RowText(2, "Have"), "1");
  PressKey(KeyCode::Escape);
  PressKey(KeyCode::Escape);
  Run(0.5f);
  ASSERT_FALSE(game().window_Shop->IsVisible());
  ASSERT_TRUE(WorkstationOpen());
  const int cost = money - record().money;
  ASSERT_GT(cost, 0);
  Click(Built::kMakeButton);
  EXPECT_FALSE(game().materialInfo->IsShown());
  EXPECT_EQ(GridAmount(kCopperIngot) + GridAmount(kLeatherStraps), 0);
  EXPECT_EQ(RecordAmount(kCopperIngot) + RecordAmount(kLeatherStraps), 0);
  EXPECT_EQ(ItemDatabase::Instance()->GetAmountItem("copper ingot"), 0);
  EXPECT_EQ(RecordAmount(kShortsword), 1);
  EXPECT_NE(SlotOfPiece(kShortsword), nullptr);
  // Its order value beats what the materials cost.
  EXPECT_GT(std::stoi(workstation().price.bronze->text()) +
                1000 * std::stoi(workstation().price.silver->text()),
            cost);
}

TEST_F(WorkstationTest, AKindWithoutRecipesLeavesNothingToMakeFromTheListBefore) {
  OpenWorkstationWith(RecordWith(4, 2));
  PickKind(1);
  ASSERT_GT(workstation().listAmount, 0);
  // A kind the shop has no recipes for empties the list; what the hidden slots held is gone.
  workstation().SelectType(10);
  workstation().SelectItem(true);
  EXPECT_EQ(workstation().listAmount, 0);
  EXPECT_EQ(workstation().itemSlot[0]->GetInfo(), nullptr);
  EXPECT_EQ(TextOf(Built::kRecipeName), "");
  EXPECT_FALSE(Shown(Built::kMaterialRow + std::string("1")));
  Click(Built::kMakeButton);
  EXPECT_TRUE(Shown(Built::kWorkView)) << "nothing is made";
  EXPECT_EQ(RecordAmount(kCopperIngot), 4);
  EXPECT_EQ(RecordAmount(kShortsword), 0);
  EXPECT_EQ(record().productionNum, 0);
}

// A recipe below the list's visible stretch takes no click until the wheel turned over the
// list brings it up: the click lands on what is in front of it, as the player's would.
TEST_F(WorkstationTest, ARecipeBelowTheVisibleListIsReachedByTurningTheWheelOverIt) {
  PlayerData seasoned = RecordWith(4, 2);
  seasoned.level = 40;  // every recipe is listed, the rare ones with the skills at their limits
  seasoned.skillSet = {5, 5, 3, 3, 3, 5, 5, 3, 5, 3};
  OpenWorkstationWith(seasoned);
  // The kind with the longest list, longer than the list shows at once.
  int longest = 0;
  int last = -1;
  for (const int kind : RecipeBook::KindButtons()) {
    PickKind(kind);
    if (workstation().listAmount - 1 > last) {
      longest = kind;
      last = workstation().listAmount - 1;
    }
  }
  PickKind(longest);
  const Rect shown = Object(Built::kRecipeList).WorldRect();
  const Rect lowest =
      workstation().itemSlot[static_cast<std::size_t>(last)]->gameObject().WorldRect();
  ASSERT_GT(lowest.y, shown.y + shown.height) << "the last recipe starts below the list's stretch";
  std::uint64_t frame = 0;
  PlayerInput player(*session, frame);
  const std::string recipe = Built::kRecipeSlot + std::to_string(last);

  ASSERT_TRUE(player.Click(recipe));
  Run(0.1f);
  EXPECT_TRUE(player.LastClickCaught());
  EXPECT_NE(workstation().selectSlotNum, last);

  EXPECT_FALSE(player.Scroll(Built::kRecipeList, 0)) << "a wheel that does not turn gives nothing";
  for (int turn = 0; turn < 20 && player.LastClickCaught(); ++turn) {
    ASSERT_TRUE(player.Scroll(Built::kRecipeList, -1));
    Run(0.1f);
    ASSERT_TRUE(player.Click(recipe));
    Run(0.1f);
  }
  EXPECT_FALSE(player.LastClickCaught());
  EXPECT_EQ(workstation().selectSlotNum, last);
  EXPECT_EQ(player.given().front().kind, PlayerInputEvent::Kind::kClick);
  EXPECT_EQ(player.given()[1].kind, PlayerInputEvent::Kind::kScroll);
  EXPECT_EQ(player.given()[1].notches, -1);
}

TEST_F(WorkstationTest, MaterialsWaitingInAStationsSlotAreNotMadeIntoAPiece) {
  const PlayerData stored = RecordWith(2, 1);
  StartWith(&stored);  // the inventory is open
  // One of the two ingots goes to a station's material slot: it leaves the grids only.
  UiFactory ui(scene());
  ItemSlotManager* station = ui.MakeItemSlot(
      "StationSlot", &Object(GameSceneBuilder::kWindowCanvas), {40.0f, 200.0f, 76.0f, 76.0f});
  workstation().AttachMaterialSlot(station);
  Run(0.1f);
  Drag(Slot(1, 0), *station);
  ASSERT_EQ(station->item_Amount, 1);
  ASSERT_EQ(GridAmount(kCopperIngot), 1);
  ASSERT_EQ(RecordAmount(kCopperIngot), 2);
  PressKey(KeyCode::Escape);
  Run(0.3f);
  ASSERT_FALSE(game().window_Inventory->IsVisible());
  Click(HudBuilder::kLeftButton);
  Run(1.0f);
  Click(Built::kOpenButton);
  Run(0.3f);

  PickKind(1);
  PickRecipe(0);
  Click(Built::kMakeButton);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Material);
  EXPECT_EQ(RecordAmount(kCopperIngot), 2);
  EXPECT_EQ(GridAmount(kCopperIngot), 1);
  EXPECT_EQ(RecordAmount(kShortsword), 0);
}

TEST_F(WorkstationTest, APieceIsCountedWhenItIsAddedAndTheFiftiethUnlocksTheFirstAchievement) {
  PlayerData stored = RecordWith(10, 4);
  stored.productionNum = 49;
  OpenWorkstationWith(stored);
  PickKind(1);
  PickRecipe(0);
  Click(Built::kMakeButton);
  // Closed with Escape while the tools still swing: the piece is made and counted all the same.
  PressKey(KeyCode::Escape);
  Run(0.5f);
  EXPECT_FALSE(WorkstationOpen());
  EXPECT_FALSE(audio.IsPlaying("Making_Sound"));
  EXPECT_EQ(record().productionNum, 50);
  EXPECT_EQ(RecordAmount(kShortsword), 1);
  const std::vector<std::string> first = {"초보자 대장장이"};
  EXPECT_EQ(gameServices.UnlockedAchievements(), first);
  Run(4.0f);
  EXPECT_EQ(record().productionNum, 50) << "counted once";

  // Opened again with Enter, the work view shows (the key makes nothing by itself); the 51st
  // piece unlocks nothing more.
  PressKey(KeyCode::Return);
  Run(0.3f);
  ASSERT_TRUE(WorkstationOpen());
  ASSERT_TRUE(Shown(Built::kWorkView));
  EXPECT_FALSE(Shown(Built::kResultView));
  EXPECT_EQ(record().productionNum, 50);
  Click(Built::kMakeButton);
  Run(4.0f);
  EXPECT_EQ(record().productionNum, 51);
  EXPECT_EQ(gameServices.UnlockedAchievements(), first);
}

TEST_F(WorkstationTest, AnUncommonPieceReportsItsMakingQuest) {
  // Iron knight's sword (Uncommon, level 7): iron blade, iron hilt, venom sac.
  constexpr int kKnightsSword = 105;
  PlayerData stored;
  stored.level = 7;
  stored.skillSet[2] = 3;  // at its limit: Uncommon recipes open
  stored.item.emplace_back(320, 1, 0, 0, 100);
  stored.item.emplace_back(325, 1, 0, 0, 101);
  stored.item.emplace_back(29, 1, 0, 0, 102);
  OpenWorkstationWith(stored);
  ASSERT_FALSE(game().QuestAchieved(0));
  PickKind(1);
  int slot = -1;
  for (int i = 0; i < workstation().listAmount; ++i) {
    if (workstation().itemSlot[static_cast<std::size_t>(i)]->GetInfo()->ID == kKnightsSword)
      slot = i;
  }
  ASSERT_GE(slot, 0) << "the Uncommon sword is listed once skill 2 is at its limit";
  PickRecipe(slot);
  Click(Built::kMakeButton);
  EXPECT_EQ(RecordAmount(kKnightsSword), 1);
  EXPECT_TRUE(game().QuestAchieved(0)) << "the Uncommon making quest";
  for (const int other : {1, 2, 3}) EXPECT_FALSE(game().QuestAchieved(other)) << other;
}

TEST_F(WorkstationTest, AStackDroppedOnAMaterialSlotIsChosenFromUpToTheSkill) {
  PlayerData stored;
  stored.skillSet[Workstation::kMultiMaterialSkill] = 3;
  stored.item.emplace_back(19, 7, 0, 0, 100);  // 7 iron ore
  StartWith(&stored);
  // A station's material slot, beside the inventory, taking materials through the workstation.
  UiFactory ui(scene());
  ItemSlotManager* melt = ui.MakeItemSlot("MeltSlot", &Object(GameSceneBuilder::kWindowCanvas),
                                          {40.0f, 300.0f, 76.0f, 76.0f});
  workstation().AttachMaterialSlot(melt);
  Run(0.1f);
  ItemSlotManager& ore = Slot(1, 0);
  ASSERT_EQ(ore.item_Amount, 7);

  Drag(ore, *melt);
  ASSERT_TRUE(Shown(Built::kChooser));
  Slider& slider = *Object(UiFactory::ChooserPart(Built::kChooser, UiFactory::kChooserSlider))
                        .GetComponent<Slider>();
  EXPECT_EQ(slider.value(), 1.0f);
  EXPECT_EQ(slider.maxValue(), 3.0f) << "the smaller of the stack and skill 3";
  const std::string minus = UiFactory::ChooserPart(Built::kChooser, UiFactory::kChooserMinus);
  const std::string plus = UiFactory::ChooserPart(Built::kChooser, UiFactory::kChooserPlus);
  const std::string amount = UiFactory::ChooserPart(Built::kChooser, UiFactory::kChooserAmount);
  Click(minus);
  EXPECT_EQ(TextOf(amount), "1");
  for (int i = 0; i < 5; ++i) Click(plus);
  EXPECT_EQ(TextOf(amount), "3");
  Click(minus);
  EXPECT_EQ(TextOf(amount), "2");
  Click(UiFactory::ChooserPart(Built::kChooser, UiFactory::kChooserConfirm));

  EXPECT_FALSE(Shown(Built::kChooser));
  EXPECT_EQ(melt->GetInfo()->ID, 19);
  EXPECT_EQ(melt->item_Amount, 2);
  EXPECT_EQ(GridAmount(19), 5) << "two left the grids";
  EXPECT_EQ(RecordAmount(19), 7) << "the record changes when the batch is used";

  // Cancel puts what the slot holds back into the grids.
  workstation().Cancel_ReturnBack();
  EXPECT_FALSE(melt->IsAssigned());
  EXPECT_EQ(GridAmount(19), 7);

  // Cancelling the chooser (here with Escape) takes nothing.
  Drag(Slot(1, 0), *melt);
  ASSERT_TRUE(Shown(Built::kChooser));
  PressKey(KeyCode::Escape);
  EXPECT_FALSE(Shown(Built::kChooser));
  EXPECT_FALSE(melt->IsAssigned());
  EXPECT_EQ(GridAmount(19), 7);
  EXPECT_TRUE(game().window_Inventory->IsVisible()) << "Escape closed the chooser only";
}

}  // namespace
}  // namespace anvil
