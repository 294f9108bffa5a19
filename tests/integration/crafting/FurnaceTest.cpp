/*
 * Plays the furnace from ore to ingot with the clicks, drags and key presses of a player, then
 * reads the outcome from the grids, the record and the held list. A round has a fixed order: the
 * panel's melt sets isReady on Blow(), taps on the bellows raise the slider until done, the metal
 * rises, a tap on the pot pours it, and a tap on the poured metal hands over the ingots. The
 * helpers walk these steps in that order and take the rise and pour waits from the components
 * themselves. Tests that loop over cases start and stop a whole game in every pass.
 */
#include <string>
#include <vector>

#include "crafting/Forge_Blow.h"
#include "crafting/Forge_Pot.h"
#include "options/OptionManager.h"
#include "platform/ui/Slider.h"
#include "scenes/UiFactory.h"
#include "scenes/stations/FurnaceBuilder.h"
#include "scenes/stations/WorkstationBuilder.h"
#include "tests/integration/crafting/ForgeFixture.h"

namespace anvil {
namespace {

// The furnace played at its station: ore dropped from the inventory into the material panel,
// melted, heated with the bellows against the fire's cooling (clicks and Space), poured and
// taken as ingots; and what the record keeps of it after a restart.
class FurnaceTest : public ForgeFixture {
 protected:
  static constexpr int kOre = 20;  // its ingot is 310
  static constexpr int kIngot = 310;
  using Furnace = FurnaceBuilder;

  // The ore is the record's sole entry, which puts it in the first slot of grid 1, where the drags
  // pick it up. skillSet[3] is the amount skill; the bellows skill is skillSet[1].
  void StartWithOre(int amount, int amountSkill = 0, int level = 1) {
    PlayerData stored;
    stored.level = level;
    stored.skillSet[3] = amountSkill;
    stored.item.emplace_back(kOre, amount, 0, 0, 100);
    StartAt(Furnace::kStation, stored);
  }

  // Looked up anew on every call, because the loops and Restart() start the game again; a
  // reference must not be kept across StopGame().
  Forge_Blow& Blow() const { return *scene().FindObjectOfType<Forge_Blow>(); }
  Forge_Pot& Pot() const { return *scene().FindObjectOfType<Forge_Pot>(); }
  // This is the raw slider value, so it is a share of the bar only while the range runs from 0 to
  // 1.
  float Heat() const { return Blow().slider->value(); }

  // Opens the panel at the pot, drops the first inventory slot in and melts.
  void PutOreInAndMelt() {
    // A failed ASSERT leaves just this helper and the calling test runs on, so the first failure
    // reported is the one to read.
    Click(Furnace::kPotButton);
    ASSERT_TRUE(PanelOpen());
    Drag(Slot(1, 0), PanelSlot());
    Click(Panel::kMeltButton);
    ASSERT_TRUE(Blow().isReady);
  }
  // Clicks the bellows three times a second until the metal melts (or `seconds` pass).
  void HeatUp(float seconds = 30.0f) {
    // t adds up nominal thirds of a second, so the default allows about 90 taps and HeatUp(3.0f)
    // about 9. Run() gets 0.05 s less to leave room for the click. Running out of time is no
    // failure here; a test that needs the melt has to check done.
    for (float t = 0.0f; t < seconds && !Blow().done; t += 1.0f / 3.0f) {
      Click(Furnace::kBellowsButton);
      Run(1.0f / 3.0f - 0.05f);
    }
  }
  void PourAndTake() {
    // The pot cannot be tapped until the metal has risen, and the ingots are ready only after the
    // pour, so both delays are waited out with 0.1 s to spare.
    Run(Blow().riseDuration + 0.1f);
    Click(Furnace::kPotButton);
    Run(Pot().pourDelay + 0.1f);
    ASSERT_TRUE(Pot().isCompleted);
    Click(Furnace::kMeltedIronButton);
  }
};

TEST_F(FurnaceTest, MeltingOreGivesOneIngotPerPieceAndTheRecordKeepsIt) {
  StartWithOre(5);
  EXPECT_TRUE(Shown(Furnace::kControls));
  PutOreInAndMelt();
  // A smith without the amount skill takes one piece per drop; the rest stays in the grid.
  EXPECT_EQ(Blow().materialAmount, 1);
  // Of 5 pieces 1 is in the pot, so the slot, the record and the held list must agree on 4; a melt
  // that updated just one of them would show here.
  EXPECT_EQ(Slot(1, 0).item_Amount, 4);
  EXPECT_EQ(InRecord(kOre), 4);
  EXPECT_EQ(Held(kOre), 4);
  EXPECT_FALSE(PanelOpen());
  EXPECT_TRUE(Shown(Furnace::kHeatBar));
  EXPECT_FALSE(ButtonNamed(Furnace::kPotButton).IsInteractable());

  HeatUp();
  ASSERT_TRUE(Blow().done);
  EXPECT_FALSE(Shown(Furnace::kHeatBar));
  EXPECT_FALSE(ButtonNamed(Furnace::kBellowsButton).IsInteractable());
  // The pot can be tapped only once the metal has risen.
  EXPECT_FALSE(ButtonNamed(Furnace::kPotButton).IsInteractable());
  PourAndTake();
  EXPECT_EQ(InGrids(kIngot), 1);
  EXPECT_EQ(InRecord(kIngot), 1);
  EXPECT_EQ(Held(kIngot), 1);
  EXPECT_EQ(audio.PlayCount(Forge_Pot::kPourSound), 1);
  EXPECT_TRUE(ButtonNamed(Furnace::kPotButton).IsInteractable());

  Restart();
  EXPECT_EQ(InRecord(kIngot), 1);
  EXPECT_EQ(InRecord(kOre), 4);
  EXPECT_EQ(InGrids(kIngot), 1);
  EXPECT_EQ(InGrids(kOre), 4);
}

TEST_F(FurnaceTest, TheTutorialHearsTheMeltTheFullHeatAndTheIngotsOnlyWhileOnATutorial) {
  for (const bool onTutorial : {false, true}) {
    SCOPED_TRACE(onTutorial);
    StartWithOre(1);
    std::vector<int> lines;
    game().isOnTutorial = onTutorial;
    // Hooked up after the start, which sets up the component, and before the melt, which reports
    // the first line. The callback refers to the local list, so the game is stopped while that
    // list still exists.
    Blow().tutorial.reached = [&lines](int line) { lines.push_back(line); };
    PutOreInAndMelt();
    HeatUp();
    PourAndTake();
    // Whole vectors are compared, so order and count matter too: 27 for the melt, 28 for the full
    // heat, 29 for the ingots. The callback is set in both passes, so an empty list shows that the
    // flag keeps it quiet.
    const std::vector<int> heard = onTutorial ? std::vector<int>{27, 28, 29} : std::vector<int>{};
    EXPECT_EQ(lines, heard);
    StopGame();
  }
}

TEST_F(FurnaceTest, AStackIsCountedOutWithTheWorkstationsChooserOnlyWithTheSkill) {
  using Built = WorkstationBuilder;
  const std::string chooser = Built::kChooser;
  const auto part = [&chooser](const char* name) { return UiFactory::ChooserPart(chooser, name); };
  struct Case {
    const char* name;
    int amountSkill;
    int plusClicks;  // on the chooser, from its start at 1
    bool confirm;
    int melted;
    int chooserMaximum;  // 0: no chooser opens
  };
  // Five plus clicks from 1 would reach 6, but skill 3 stops the slider at 3, so 3 melt and 4 of
  // the 7 remain. One click with skill 2 gives 2 and leaves 5. In the cancelled case the count
  // stands at 2 when Cancel is clicked, and all 7 remain.
  for (const Case& c : {Case{"no skill: one piece, no chooser", 0, 0, true, 1, 0},
                        Case{"skill 3: up to 3 of the 7", 3, 5, true, 3, 3},
                        Case{"skill 2: two chosen", 2, 1, true, 2, 2},
                        Case{"cancelled: nothing goes in", 3, 1, false, 0, 3}}) {
    SCOPED_TRACE(c.name);
    StartWithOre(7, c.amountSkill);
    Click(Furnace::kPotButton);
    ASSERT_TRUE(PanelOpen());
    Drag(Slot(1, 0), PanelSlot());
    if (c.chooserMaximum == 0) {
      EXPECT_FALSE(Shown(chooser));
    } else {
      ASSERT_TRUE(Shown(chooser));
      const Slider& slider = *Object(part(UiFactory::kChooserSlider)).GetComponent<Slider>();
      EXPECT_EQ(slider.maxValue(), static_cast<float>(c.chooserMaximum));
      for (int i = 0; i < c.plusClicks; ++i) Click(part(UiFactory::kChooserPlus));
      Click(part(c.confirm ? UiFactory::kChooserConfirm : UiFactory::kChooserCancel));
      EXPECT_FALSE(Shown(chooser));
    }
    if (c.melted == 0) {
      EXPECT_FALSE(PanelSlot().IsAssigned());
      EXPECT_EQ(InGrids(kOre), 7);
      EXPECT_EQ(InRecord(kOre), 7);
      // The game is stopped here because continue skips the StopGame() at the end of the pass, and
      // the next pass starts its own.
      StopGame();
      continue;
    }
    Click(Panel::kMeltButton);
    ASSERT_TRUE(Blow().isReady);
    EXPECT_EQ(Blow().materialAmount, c.melted);
    EXPECT_EQ(InRecord(kOre), 7 - c.melted);
    HeatUp();
    PourAndTake();
    EXPECT_EQ(InRecord(kIngot), c.melted);
    EXPECT_EQ(InGrids(kIngot), c.melted);
    EXPECT_EQ(InGrids(kOre), 7 - c.melted);
    StopGame();
  }
}

TEST_F(FurnaceTest, TheHeatRisesWithEachTapCoolsEveryHalfSecondAndHoldsAtTheLine) {
  StartWithOre(1);
  PutOreInAndMelt();
  const Forge_Blow& blow = Blow();
  Click(Furnace::kBellowsButton);
  // The first cooling step comes with the tap itself.
  EXPECT_NEAR(Heat(), blow.touchPoint - blow.dropPoint, 1e-5f);
  // One interval after the tap a second cooling step has come, so two drops are gone.
  Run(blow.coolingInterval);
  EXPECT_NEAR(Heat(), blow.touchPoint - 2 * blow.dropPoint, 1e-5f);
  Run(5.0f);
  EXPECT_EQ(Heat(), 0.0f) << "a cold fire stays at nothing";

  // Once a tap takes the heat to the holding line the fire no longer cools.
  Blow().slider->SetValue(blow.limitSlideValue - blow.touchPoint * 0.5f);
  Click(Furnace::kBellowsButton);
  EXPECT_GE(Heat(), blow.limitSlideValue);
  const float held = Heat();
  Run(3.0f);
  EXPECT_EQ(Heat(), held);
  EXPECT_FALSE(blow.done);
  HeatUp();
  EXPECT_TRUE(blow.done);
  // The fire's loop started once, however many taps came above the line.
  EXPECT_EQ(audio.PlayCount(Forge_Blow::kFireSound), 1);
  // The two single taps above account for two sounds, so a higher count means the taps in HeatUp()
  // sounded as well.
  EXPECT_GT(audio.PlayCount(Forge_Blow::kBlowSound), 2);
}

TEST_F(FurnaceTest, TheBellowsSkillAddsToEveryTap) {
  PlayerData stored;
  stored.skillSet[1] = 2;
  stored.item.emplace_back(kOre, 1, 0, 0, 100);
  StartAt(Furnace::kStation, stored);
  PutOreInAndMelt();
  Click(Furnace::kBellowsButton);
  const float bonus = 2 * game().skillManager->blowPoint;
  // Guards the check below: with a bonus of zero, skilled and unskilled taps would give the same
  // heat and the test would prove nothing.
  ASSERT_GT(bonus, 0.0f);
  EXPECT_NEAR(Heat(), Blow().touchPoint + bonus - Blow().dropPoint, 1e-5f);
}

TEST_F(FurnaceTest, AClickerAtThreeTapsASecondMeltsTheBatchAndOneTapASecondNever) {
  StartWithOre(2);
  PutOreInAndMelt();
  // The fire cools about twice between taps a second apart, which eats up the gain and keeps the
  // heat under 0.2 even after twenty of them.
  for (int tap = 0; tap < 20; ++tap) {
    Click(Furnace::kBellowsButton);
    Run(1.0f - 0.05f);
  }
  EXPECT_FALSE(Blow().done);
  EXPECT_LT(Heat(), 0.2f);
  HeatUp(15.0f);
  EXPECT_TRUE(Blow().done) << "three taps a second fill the bar within 15 seconds";
}

TEST_F(FurnaceTest, HeatingEndsAtTheTopOfTheBarWhateverItsRange) {
  StartWithOre(1);
  PutOreInAndMelt();
  // With the range doubled, a heat of 1 is half way up. A melt judged against a fixed 1 would end
  // on the next tap; judged against the top of the bar it runs on to 2.
  Blow().slider->SetRange(0.0f, 2.0f);
  Blow().slider->SetValue(1.0f);
  Click(Furnace::kBellowsButton);
  EXPECT_FALSE(Blow().done) << "1 is not the top of a bar that goes to 2";
  HeatUp();
  EXPECT_TRUE(Blow().done);
  EXPECT_EQ(Heat(), 2.0f);
}

TEST_F(FurnaceTest, SpaceWorksTheBellowsOncePerPressAndPoursAndTakes) {
  StartWithOre(1);
  PutOreInAndMelt();
  // Held down, Space is one tap.
  session->engine().input().PressKey(KeyCode::Space);
  Run(1.0f);
  session->engine().input().ReleaseKey(KeyCode::Space);
  Run(1.0f / 60.0f);
  EXPECT_EQ(audio.PlayCount(Forge_Blow::kBlowSound), 1);
  // Tap() runs two frames, so these taps come about 0.28 s apart, a little quicker than in
  // HeatUp(). The cap of 120, some 34 s, ends the loop if the bar does not fill, and the ASSERT
  // then reports it.
  for (int tap = 0; tap < 120 && !Blow().done; ++tap) {
    Tap(KeyCode::Space);
    Run(0.25f);
  }
  ASSERT_TRUE(Blow().done);
  Run(Blow().riseDuration + 0.1f);
  Tap(KeyCode::Space);
  Run(Pot().pourDelay + 0.1f);
  ASSERT_TRUE(Pot().isCompleted);
  Tap(KeyCode::Space);
  EXPECT_EQ(InGrids(kIngot), 1);
  // Away from the furnace Space does nothing there.
  GoTo("GrindingWheel");
  EXPECT_FALSE(Shown(Furnace::kControls));
  Tap(KeyCode::Space);
  EXPECT_FALSE(PanelOpen());
}

TEST_F(FurnaceTest, TheHeatBarOnlyShows) {
  StartWithOre(1);
  PutOreInAndMelt();
  Click(Furnace::kBellowsButton);
  const float heat = Heat();
  GameObject& bar = Object(Furnace::kHeatSlider);
  const Rect rect = bar.FindChild("Frame")->GetComponent<Image>()->ScreenRect();
  // Aims 4 units inside the right end, which would be nearly full heat if the bar took the drag.
  // The wait after it stays well under a cooling step, because the heats are compared exactly.
  input().DragToPoint(bar, {rect.x + rect.width - 4.0f, rect.y + rect.height * 0.5f});
  Run(0.05f);
  EXPECT_EQ(Heat(), heat);
}

TEST_F(FurnaceTest, WrongGoodsAndAnEmptySlotAreRefusedAndNothingIsLost) {
  PlayerData stored;
  stored.item.emplace_back(kIronIngot, 2, 0, 0, 100);
  StartAt(Furnace::kStation, stored);
  Click(Furnace::kPotButton);
  Click(Panel::kMeltButton);
  // An empty slot and wrong goods are refused differently: the first tints the panel without a
  // notice, the second shows a notice.
  EXPECT_EQ(MaterialPanel().panelImage->color, MaterialPanel().warningColor);
  EXPECT_FALSE(NoticeShown());

  Drag(Slot(1, 0), PanelSlot());
  Click(Panel::kMeltButton);
  EXPECT_TRUE(NoticeShown());
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Disable_Melt);
  EXPECT_TRUE(PanelSlot().IsAssigned()) << "the ingot stays in the slot";
  EXPECT_FALSE(Blow().isReady);
  // One ingot lies in the panel and one in the grid, yet the record still counts 2: goods leave it
  // at the melt, not at the drop.
  EXPECT_EQ(InRecord(kIronIngot), 2);
}

TEST_F(FurnaceTest, GoodsLeftInTheSlotGoBackWhenThePanelCloses) {
  enum class Close { Button, BackKey, LeaveStation };
  struct Case {
    const char* name;
    Close close;
  };
  for (const Case& c :
       {Case{"its close button", Close::Button}, Case{"the back key", Close::BackKey},
        Case{"leaving the station", Close::LeaveStation}}) {
    SCOPED_TRACE(c.name);
    StartWithOre(3);
    Click(Furnace::kPotButton);
    Drag(Slot(1, 0), PanelSlot());
    // One of the 3 pieces is in the panel. Without this check, a drag that moved nothing would
    // also pass the test for goods coming back.
    ASSERT_EQ(InGrids(kOre), 2);
    if (c.close == Close::Button) Click(Panel::kClose);
    if (c.close == Close::BackKey) Tap(KeyCode::Escape);
    if (c.close == Close::LeaveStation) Click(HudBuilder::kRightButton);
    Run(0.5f);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(PanelSlot().IsAssigned());
    EXPECT_EQ(InGrids(kOre), 3);
    EXPECT_EQ(InRecord(kOre), 3);
    StopGame();
  }
}

TEST_F(FurnaceTest, WalkingAwayFromAColdFurnaceGivesTheOreBackAndAHotOneKeepsIt) {
  StartWithOre(3);
  PutOreInAndMelt();
  // No tap has been made, so the fire is cold and leaving returns the ore at once.
  Click(HudBuilder::kRightButton);
  EXPECT_FALSE(Blow().isReady);
  EXPECT_EQ(InRecord(kOre), 3);
  EXPECT_EQ(InGrids(kOre), 3);

  GoTo(Furnace::kStation);
  PutOreInAndMelt();
  HeatUp(3.0f);
  Click(HudBuilder::kRightButton);
  EXPECT_TRUE(Blow().isReady) << "the ore melts on while the fire burns";
  EXPECT_EQ(InRecord(kOre), 2);
  // Left to go out, the fire gives its ore back.
  Run(30.0f);
  EXPECT_FALSE(Blow().isReady);
  EXPECT_EQ(InRecord(kOre), 3);
  EXPECT_EQ(InGrids(kOre), 3);
}

TEST_F(FurnaceTest, IngotsWaitInTheMouldWhileTheInventoryIsFull) {
  PlayerData stored;
  stored.item.emplace_back(kOre, 1, 0, 0, 100);
  // The ore and these swords fill grid 1. Melting the single piece of ore empties its slot, which
  // is why something else must take it before the ingot is collected.
  for (int i = 1; i < kSlotsPerGrid; ++i) stored.item.emplace_back(kSword, 1, 0, 0, 100 + i);
  StartAt(Furnace::kStation, stored);
  PutOreInAndMelt();
  HeatUp();
  // PourAndTake() does not fit here, since the knife has to go in between the pour and the taking.
  Run(Blow().riseDuration + 0.1f);
  Click(Furnace::kPotButton);
  Run(Pot().pourDelay + 0.1f);
  // The ore's slot is free again; fill it.
  game().AddItem(Item(kKnife), 1);
  Click(Furnace::kMeltedIronButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).FullInventory);
  EXPECT_TRUE(Pot().isCompleted);
  EXPECT_TRUE(Shown("Prop_furnace_mould_filled"));
  EXPECT_EQ(InRecord(kIngot), 0);

  game().RemoveItem(Item(kKnife), 1);
  Click(Furnace::kMeltedIronButton);
  EXPECT_EQ(InRecord(kIngot), 1);
  EXPECT_FALSE(Shown("Prop_furnace_mould_filled"));
}

TEST_F(FurnaceTest, ANewSmithSeesTheMarkerBlinkOverThePouredMetal) {
  for (const int level : {2, 3}) {
    SCOPED_TRACE(level);
    StartWithOre(1, 0, level);
    PutOreInAndMelt();
    HeatUp();
    Run(Blow().riseDuration + 0.1f);
    Click(Furnace::kPotButton);
    bool seen = false;
    // A blinking marker can be off at any single look, so two seconds are sampled frame by frame
    // and one sighting is enough.
    for (int frame = 0; frame < 120; ++frame) {
      Run(1.0f / 60.0f);
      seen = seen || Shown("Prop_hint_arrow");
    }
    EXPECT_EQ(seen, level <= 2);
    Click(Furnace::kMeltedIronButton);
    Run(1.0f);
    EXPECT_FALSE(Shown("Prop_hint_arrow")) << "the marker ends hidden";
    StopGame();
  }
}

}  // namespace
}  // namespace anvil
