/*
 * Plays the anvil through clicks, drags and key taps in a running game, then compares the hammer's
 * state with the stored record and the inventory grids. Each test begins with StartAt(), directly
 * or through StartWithIngots(), because the helpers look their objects up in the running scene.
 * From there the order is fixed: LayIngot() moves one ingot from the inventory to the anvil, a
 * shape click makes the hammer usable, HammerUntilFormed() strikes until the take button shows,
 * and a click on that button gives the part. At skill 0 a blow adds 5 to the chosen shape's bar,
 * so 20 blows form a part.
 */
#include <string>
#include <vector>

#include "crafting/Hammer.h"
#include "options/OptionManager.h"
#include "scenes/stations/AnvilBuilder.h"
#include "tests/integration/crafting/ForgeFixture.h"

namespace anvil {
namespace {

// The anvil played at its station: an ingot dropped from the inventory into the material
// panel, a shape chosen, hammered until its bar fills (clicks and Space), the part taken; the
// ingot given back by Cancel; and what the record keeps after a restart.
class AnvilTest : public ForgeFixture {
 protected:
  static constexpr int kSteelIngot = 312;  // shapes 0 (336) and 3 (337)
  using Anvil = AnvilBuilder;

  // The skill and the ingots go into the stored record before the game starts from it. The ingots
  // lie at position 100, which is the Slot(1, 0) that LayIngot() drags from.
  void StartWithIngots(int id, int amount, int hammerSkill = 0) {
    PlayerData stored;
    stored.skillSet[6] = hammerSkill;
    stored.item.emplace_back(id, amount, 0, 0, 100);
    StartAt(Anvil::kStation, stored);
  }
  // Looked up afresh at each call, so it finds the current hammer after a restart too; it needs a
  // started game, as the result is dereferenced unchecked.
  Hammer& TheHammer() const { return *scene().FindObjectOfType<Hammer>(); }
  Slider& Bar(int shape) const { return *Object(Anvil::ShapeBar(shape)).GetComponent<Slider>(); }

  // Needs the smith at the anvil and an ingot in the first slot. A failed ASSERT here leaves only
  // this helper, and the calling test runs on.
  void LayIngot() {
    Click(Anvil::kAnvilButton);
    ASSERT_TRUE(PanelOpen());
    Drag(Slot(1, 0), PanelSlot());
    Click(Panel::kHammerButton);
  }
  // Clicks the hammer, waiting out each down-swing; the number of blows that counted.
  int HammerUntilFormed(int most = 100) {
    int blows = 0;
    // The take button appearing is the sign that the part is formed. The cap ends the loop if that
    // never happens, and the count returned is then the cap itself.
    while (blows < most && !Shown(Anvil::kGetButton)) {
      Click(Anvil::kHammerButton);
      ++blows;
      // The extra 0.02 s carries the wait past the end of the down-swing; a click before that
      // would be counted here but would not move the bar.
      Run(TheHammer().hammeringSpeedTime + 0.02f);
    }
    return blows;
  }
};

TEST_F(AnvilTest, AnIngotShowsItsShapesAndBecomesTheChosenPart) {
  StartWithIngots(kSteelIngot, 2);
  LayIngot();
  EXPECT_FALSE(PanelOpen());
  for (int shape = 0; shape < ShapeTable::kShapes; ++shape) {
    EXPECT_EQ(Shown(Anvil::ShapeButton(shape)), shape == 0 || shape == 3) << shape;
  }
  // Each shape shows the part it makes.
  EXPECT_EQ(Object(Anvil::ShapeButton(3)).FindChild("PartName")->GetComponent<Text>()->text(),
            localization.Translate(Item(337)->itemName));
  // One of the two ingots has left both the record and the grids as soon as it is laid, before any
  // blow.
  EXPECT_EQ(InRecord(kSteelIngot), 1);
  EXPECT_EQ(InGrids(kSteelIngot), 1);

  // Blows before a shape is chosen do nothing.
  EXPECT_FALSE(ButtonNamed(Anvil::kHammerButton).IsInteractable());
  Click(Anvil::kHammerButton);
  EXPECT_EQ(Bar(3).value(), 0.0f);

  Click(Anvil::ShapeButton(3));
  EXPECT_FALSE(Shown(Anvil::kCancelButton)) << "no taking back once a shape is chosen";
  EXPECT_EQ(HammerUntilFormed(), 20);
  EXPECT_TRUE(Shown("Prop_anvil_formed_3_rod"));
  EXPECT_FALSE(Shown(Anvil::ShapeButton(3)));
  Click(Anvil::kGetButton);
  EXPECT_TRUE(ResultShown());
  EXPECT_EQ(ResultSlot(1).GetInfo(), Item(337));
  EXPECT_FALSE(Shown("ResultSlot_2"));
  EXPECT_EQ(InRecord(337), 1);
  EXPECT_EQ(InGrids(337), 1);
  EXPECT_EQ(Held(337), 1);
  EXPECT_EQ(Held(kSteelIngot), 1);
  EXPECT_EQ(audio.PlayCount(Hammer::kCompleteSound), 1);
  // One cling for each of the 20 blows: the click made before a shape was chosen added no sound.
  EXPECT_EQ(audio.PlayCount(Hammer::kClingSound), 20);

  Restart();
  EXPECT_EQ(InRecord(337), 1);
  EXPECT_EQ(InRecord(kSteelIngot), 1);
  EXPECT_EQ(InGrids(337), 1);
}

TEST_F(AnvilTest, TheTutorialHearsTheIngotLaidAndThePartTaken) {
  StartWithIngots(kIronIngot, 1);
  std::vector<int> lines;
  game().isOnTutorial = true;
  // Set after the start, since the hammer exists only in the running scene. Comparing the whole
  // list also proves that choosing the shape and the blows report no line of their own.
  TheHammer().tutorial.reached = [&lines](int line) { lines.push_back(line); };
  LayIngot();
  Click(Anvil::ShapeButton(0));
  HammerUntilFormed();
  Click(Anvil::kGetButton);
  EXPECT_EQ(lines, (std::vector<int>{31, 33}));
}

TEST_F(AnvilTest, TheHammeringSkillShortensTheBar) {
  // The skill is read from the stored record, so every pair plays a game of its own, stopped
  // before the next one starts.
  for (const auto& [skill, blows] : {std::pair{0, 20}, std::pair{1, 10}, std::pair{3, 5}}) {
    SCOPED_TRACE(skill);
    StartWithIngots(kIronIngot, 1, skill);
    LayIngot();
    Click(Anvil::ShapeButton(0));
    EXPECT_EQ(HammerUntilFormed(), blows);
    StopGame();
  }
}

TEST_F(AnvilTest, BlowsDuringTheDownSwingCountForNothing) {
  StartWithIngots(kIronIngot, 1);
  LayIngot();
  Click(Anvil::ShapeButton(0));
  Click(Anvil::kHammerButton);
  const float after = Bar(0).value();
  EXPECT_FALSE(ButtonNamed(Anvil::kHammerButton).IsInteractable()) << "greyed while swinging";
  // The button and the Space key are separate ways to strike, so both are tried during the swing.
  Click(Anvil::kHammerButton);
  Tap(KeyCode::Space);
  EXPECT_EQ(Bar(0).value(), after);
  Run(TheHammer().hammeringSpeedTime);
  EXPECT_TRUE(ButtonNamed(Anvil::kHammerButton).IsInteractable());
  Tap(KeyCode::Space);
  EXPECT_GT(Bar(0).value(), after);
}

TEST_F(AnvilTest, EachShapeKeepsItsProgressUntilTheNextIngot) {
  StartWithIngots(kIronIngot, 2);
  LayIngot();
  Click(Anvil::ShapeButton(0));
  for (int blow = 0; blow < 10; ++blow) {
    Click(Anvil::kHammerButton);
    Run(TheHammer().hammeringSpeedTime + 0.02f);
  }
  // Ten blows of 5 each.
  EXPECT_EQ(Bar(0).value(), 50.0f);
  Click(Anvil::ShapeButton(2));
  Click(Anvil::kHammerButton);
  Run(TheHammer().hammeringSpeedTime + 0.02f);
  EXPECT_EQ(Bar(2).value(), 5.0f);
  Click(Anvil::ShapeButton(0));
  // Work on shape 2 left the 50 on this bar alone, so ten more blows of 5 complete it.
  EXPECT_EQ(HammerUntilFormed(), 10);
  Click(Anvil::kGetButton);
  EXPECT_EQ(InGrids(320), 1);
  Click(Panel::kResultClose);
  Run(0.5f);

  // The next ingot starts every bar again at its first blow.
  LayIngot();
  Click(Anvil::ShapeButton(2));
  Click(Anvil::kHammerButton);
  // Shape 2 had 5 left from the first ingot; without the reset this blow would bring it to 10.
  EXPECT_EQ(Bar(2).value(), 5.0f);
}

TEST_F(AnvilTest, CancelGivesBackAnUnhammeredIngotOnlyOnce) {
  StartWithIngots(kIronIngot, 1);
  LayIngot();
  EXPECT_EQ(InRecord(kIronIngot), 0);
  ASSERT_TRUE(Shown(Anvil::kCancelButton));
  Click(Anvil::kCancelButton);
  EXPECT_EQ(InRecord(kIronIngot), 1);
  EXPECT_EQ(InGrids(kIronIngot), 1);
  EXPECT_FALSE(Shown("HammeringUI"));

  // After a part was made, Cancel has nothing to give back.
  LayIngot();
  Click(Anvil::ShapeButton(0));
  HammerUntilFormed();
  Click(Anvil::kGetButton);
  // Called directly, because the Cancel button is hidden once a shape is chosen. A second refund
  // would show as an iron ingot beside the finished part.
  TheHammer().CancelButton();
  EXPECT_EQ(InRecord(kIronIngot), 0);
  EXPECT_EQ(InGrids(kIronIngot), 0);
  EXPECT_EQ(InRecord(320), 1);
}

TEST_F(AnvilTest, WalkingAwayGivesBackAnUnworkedIngotButKeepsOneBeingWorked) {
  StartWithIngots(kIronIngot, 2);
  LayIngot();
  // No shape is chosen yet, so leaving the station returns the ingot just as Cancel would.
  Click(HudBuilder::kRightButton);
  EXPECT_EQ(InRecord(kIronIngot), 2);
  EXPECT_EQ(InGrids(kIronIngot), 2);
  EXPECT_FALSE(TheHammer().isReady);

  GoTo(Anvil::kStation);
  LayIngot();
  Click(Anvil::ShapeButton(0));
  Click(Anvil::kHammerButton);
  Run(0.5f);
  Click(HudBuilder::kRightButton);
  GoTo(Anvil::kStation);
  EXPECT_TRUE(TheHammer().isReady);
  EXPECT_EQ(Bar(0).value(), 5.0f) << "the work waits on the anvil";
  // One blow was struck before leaving, so 19 of the 20 remain.
  EXPECT_EQ(HammerUntilFormed(), 19);
}

TEST_F(AnvilTest, CancelWithAFullInventoryKeepsTheIngotOnTheAnvil) {
  PlayerData stored;
  stored.item.emplace_back(kIronIngot, 1, 0, 0, 100);
  // Swords take every slot of the grid but the first. Laying the only ingot empties that one, and
  // the knife added below fills it, so Cancel finds no room.
  for (int i = 1; i < kSlotsPerGrid; ++i) stored.item.emplace_back(kSword, 1, 0, 0, 100 + i);
  StartAt(Anvil::kStation, stored);
  LayIngot();
  game().AddItem(Item(kKnife), 1);
  Click(Anvil::kCancelButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).FullInventory);
  EXPECT_TRUE(Shown("Prop_anvil_hot_ingot"));
  EXPECT_TRUE(TheHammer().isReady);
  EXPECT_EQ(InRecord(kIronIngot), 0);

  // The refused Cancel must leave the ingot returnable: once a slot is free, the same button
  // succeeds.
  game().RemoveItem(Item(kKnife), 1);
  Click(Anvil::kCancelButton);
  EXPECT_EQ(InRecord(kIronIngot), 1);
}

TEST_F(AnvilTest, OnlyAnIngotGoesOnTheAnvil) {
  PlayerData stored;
  stored.item.emplace_back(19, 3, 0, 0, 100);
  StartAt(Anvil::kStation, stored);
  Click(Anvil::kAnvilButton);
  // With nothing in the panel's slot, the press turns the panel to its warning colour.
  Click(Panel::kHammerButton);
  EXPECT_EQ(MaterialPanel().panelImage->color, MaterialPanel().warningColor);
  Drag(Slot(1, 0), PanelSlot());
  Click(Panel::kHammerButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Disable_Material);
  EXPECT_TRUE(PanelSlot().IsAssigned());
  EXPECT_FALSE(TheHammer().isReady);
  // An item resting in the panel's slot still counts in the record; it is deducted only when the
  // anvil accepts it.
  EXPECT_EQ(InRecord(19), 3);
}

TEST_F(AnvilTest, TheCameraShakesAtEachBlowOnlyWhenTheOptionsAllowIt) {
  for (const bool shake : {true, false}) {
    SCOPED_TRACE(shake);
    StartWithIngots(kIronIngot, 1);
    // The option belongs to the running scene, so it is set after each start and before the first
    // blow.
    scene().FindObjectOfType<OptionManager>()->isON_ShakeCamera = shake;
    LayIngot();
    Click(Anvil::ShapeButton(0));
    const Vector3 rest = game().mainCamera->transform.localPosition;
    Click(Anvil::kHammerButton);
    Run(TheHammer().hammeringSpeedTime + 0.05f);
    const Vector3 during = game().mainCamera->transform.localPosition;
    // Movement on either axis counts as a shake; with the option off, both must stay exactly at
    // rest.
    EXPECT_EQ(during.x != rest.x || during.y != rest.y, shake);
    Run(1.0f);
    EXPECT_EQ(game().mainCamera->transform.localPosition.x, rest.x) << "back where it stood";
    EXPECT_EQ(game().mainCamera->transform.localPosition.y, rest.y);
    StopGame();
  }
}

}  // namespace
}  // namespace anvil
