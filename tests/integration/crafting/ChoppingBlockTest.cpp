#include <string>
#include <vector>

#include "crafting/Axe.h"
#include "scenes/stations/ChoppingBlockBuilder.h"
#include "scenes/stations/ShopFloorBuilder.h"
#include "tests/integration/crafting/ForgeFixture.h"

namespace anvil {
namespace {

// The chopping block played at its station: a log dropped from the inventory into the
// material panel, the marker swept along its bar, the axe swung by click or Space when the
// marker is in (or out of) the window, the wood and branches given; and what the record keeps
// after a restart.
class ChoppingBlockTest : public ForgeFixture {
 protected:
  using Block = ChoppingBlockBuilder;

  void StartWithLogs(int amount, int woodSkill = 0) {
    PlayerData stored;
    stored.skillSet[0] = woodSkill;
    stored.item.emplace_back(Axe::kOakTree, amount, 0, 0, 100);
    StartAt(Block::kStation, stored);
  }
  Axe& TheAxe() const { return *scene().FindObjectOfType<Axe>(); }
  float Marker() const { return TheAxe().slider->value(); }

  void PutLogOn() {
    Click(Block::kBlockButton);
    ASSERT_TRUE(PanelOpen());
    Drag(Slot(1, 0), PanelSlot());
    Click(Panel::kAxeButton);
    ASSERT_TRUE(TheAxe().isOnMaterial);
  }
  // Waits, frame by frame, for the marker to be inside (or outside) the window, then swings.
  void SwingWhen(bool inside) {
    const Axe& axe = TheAxe();
    for (int frame = 0; frame < 600; ++frame) {
      const bool in = Marker() > axe.sliderMin + 1.0f && Marker() < axe.sliderMax - 1.0f;
      const bool out = Marker() < axe.sliderMin - 5.0f || Marker() > axe.sliderMax + 5.0f;
      if (inside ? in : out) break;
      Run(1.0f / 60.0f);
    }
    Click(Block::kAxeButton);
    Run(axe.swingSpeedTime + axe.resultDelay + 0.1f);
  }
};

TEST_F(ChoppingBlockTest, TheSwingsDecideBetweenWoodAndBranches) {
  struct Case {
    const char* name;
    std::vector<bool> swings;  // hit or miss, in order
    int wood;
    int branches;
  };
  const Case cases[] = {
      {"a hit", {true}, 2, 0},
      {"a miss, then a hit", {false, true}, 1, 1},
      {"two misses", {false, false}, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartWithLogs(2);
    PutLogOn();
    EXPECT_EQ(InRecord(Axe::kOakTree), 1);
    EXPECT_TRUE(Shown(Block::kMarkerBar));
    for (const bool hit : c.swings) SwingWhen(hit);
    EXPECT_FALSE(TheAxe().isOnMaterial);
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(InRecord(Axe::kOakWood), c.wood);
    EXPECT_EQ(InRecord(Axe::kBranches), c.branches);
    EXPECT_EQ(InGrids(Axe::kOakWood), c.wood);
    EXPECT_EQ(InGrids(Axe::kBranches), c.branches);
    EXPECT_EQ(ResultSlot(1).GetInfo(), Item(c.wood == 2 ? Axe::kOakWood : Axe::kBranches));
    Restart();
    EXPECT_EQ(InRecord(Axe::kOakTree), 1);
    EXPECT_EQ(InRecord(Axe::kOakWood), c.wood);
    EXPECT_EQ(InRecord(Axe::kBranches), c.branches);
    StopGame();
  }
}

// One axe shows at a time: bitten into the block beside a waiting log (nothing holds it up in
// the air), raised only while a strike swings it, and back in the block after a split, after a
// miss that leaves a second swing, and once the log is given back.
TEST_F(ChoppingBlockTest, TheAxeRestsInTheBlockBetweenStrikes) {
  StartWithLogs(2);
  ASSERT_NE(TheAxe().axe, nullptr);
  ASSERT_NE(TheAxe().axeResting, nullptr);
  const auto resting = [this] {
    const Axe& axe = TheAxe();
    EXPECT_NE(axe.axe->activeSelf(), axe.axeResting->activeSelf()) << "one axe at a time";
    return axe.axeResting->activeSelf();
  };
  // Where the resting axe bites, the player's click lands on the block.
  const Transform& bite = TheAxe().axeResting->transform;
  const Vector2 onScreen{bite.localPosition.x + ShopFloorBuilder::kStationWidth * 0.5f,
                         bite.localPosition.y + ShopFloorBuilder::kStationHeight * 0.5f};
  EXPECT_TRUE(Object(Block::kBlockButton).WorldRect().Contains(onScreen));
  EXPECT_TRUE(resting());
  PutLogOn();
  EXPECT_TRUE(resting()) << "while the log waits";
  const float raised = TheAxe().axe->transform.localEulerAngles.z;
  TheAxe().slider->SetValue(50.0f);
  Click(Block::kAxeButton);
  Run(TheAxe().swingSpeedTime * 0.8f);
  EXPECT_FALSE(resting()) << "while it swings";
  // It swings about its grip from the raised angle towards the hit.
  const float swinging = TheAxe().axe->transform.localEulerAngles.z;
  EXPECT_LT(swinging, raised);
  EXPECT_GT(swinging, TheAxe().hitAngle);
  Run(TheAxe().swingSpeedTime + TheAxe().resultDelay + 0.1f);
  EXPECT_EQ(InRecord(Axe::kOakWood), 2);
  EXPECT_TRUE(resting()) << "after the split";
  EXPECT_EQ(TheAxe().axe->transform.localEulerAngles.z, raised) << "raised again for next time";
  StopGame();
  StartWithLogs(1);
  PutLogOn();
  SwingWhen(false);
  ASSERT_TRUE(TheAxe().isOnMaterial);
  ASSERT_EQ(TheAxe().chance, 0);
  EXPECT_TRUE(resting()) << "after a miss, before the second swing";
  StopGame();
  StartWithLogs(1);
  PutLogOn();
  EXPECT_TRUE(resting());
  Click("Button_Right");
  Run(1.0f);
  EXPECT_FALSE(TheAxe().isOnMaterial);
  EXPECT_TRUE(resting()) << "after the log went back";
}

TEST_F(ChoppingBlockTest, TheTutorialHearsTheLogLaidAndTheWoodGiven) {
  StartWithLogs(1);
  std::vector<int> lines;
  game().isOnTutorial = true;
  TheAxe().tutorial.reached = [&lines](int line) { lines.push_back(line); };
  PutLogOn();
  SwingWhen(true);
  EXPECT_EQ(lines, (std::vector<int>{36, 37}));
}

TEST_F(ChoppingBlockTest, AtTheSkillsLimitTheMarkerStandsInTheCentre) {
  StartWithLogs(1, 50);
  const int limit = game().skillManager->LimitOf(0);
  StopGame();
  StartWithLogs(1, limit);
  PutLogOn();
  Run(2.0f);
  EXPECT_EQ(Marker(), 50.0f);
  Click(Block::kAxeButton);
  Run(3.0f);
  EXPECT_EQ(InRecord(Axe::kOakWood), 2);
}

TEST_F(ChoppingBlockTest, TheSweepNarrowsWithTheSkillAndTakesAboutThreeSeconds) {
  StartWithLogs(1, 1);
  PutLogOn();
  const AxeMarker::Sweep sweep = TheAxe().CurrentSweep();
  EXPECT_GT(sweep.from, 0.0f);
  float low = 100.0f;
  float high = 0.0f;
  for (int frame = 0; frame < 6 * 60; ++frame) {
    Run(1.0f / 60.0f);
    low = std::min(low, Marker());
    high = std::max(high, Marker());
  }
  EXPECT_NEAR(low, sweep.from, 0.5f);
  EXPECT_NEAR(high, sweep.to, 0.5f);
  EXPECT_GE(TheAxe().sliderMoveTime, 2.5f);
  EXPECT_LE(TheAxe().sliderMoveTime, 3.0f);
}

TEST_F(ChoppingBlockTest, ASecondStrikeDuringASwingCountsForNothing) {
  StartWithLogs(1, 50);
  PutLogOn();
  TheAxe().slider->SetValue(50.0f);
  Click(Block::kAxeButton);
  EXPECT_FALSE(ButtonNamed(Block::kAxeButton).IsInteractable());
  // The block, the axe button and Space, all while the axe is on its way down.
  Run(0.1f);
  Click(Block::kBlockButton);
  TheAxe().SwingAxe();
  Tap(KeyCode::Space);
  Run(3.0f);
  EXPECT_EQ(InRecord(Axe::kOakWood), 2);
  EXPECT_EQ(InRecord(Axe::kBranches), 0);
}

TEST_F(ChoppingBlockTest, SpaceSwingsOncePerPress) {
  StartWithLogs(1);
  PutLogOn();
  session->engine().input().PressKey(KeyCode::Space);
  Run(4.0f);
  session->engine().input().ReleaseKey(KeyCode::Space);
  Run(0.1f);
  // One swing was taken, held or not: the second try waits.
  EXPECT_TRUE(TheAxe().isOnMaterial);
  EXPECT_EQ(TheAxe().chance, InRecord(Axe::kBranches) == 1 ? 0 : 1);
  EXPECT_EQ(InRecord(Axe::kOakWood) + InRecord(Axe::kBranches),
            InRecord(Axe::kOakWood) == 2 ? 2 : 1);
}

TEST_F(ChoppingBlockTest, WalkingAwayBeforeTheFirstSwingGivesTheLogBack) {
  StartWithLogs(2);
  PutLogOn();
  Click(HudBuilder::kRightButton);
  EXPECT_FALSE(TheAxe().isOnMaterial);
  EXPECT_EQ(InRecord(Axe::kOakTree), 2);
  EXPECT_EQ(InGrids(Axe::kOakTree), 2);
}

TEST_F(ChoppingBlockTest, NoRoomForTheProductsKeepsTheLogInTheSlot) {
  PlayerData stored;
  stored.item.emplace_back(Axe::kOakTree, 2, 0, 0, 100);
  for (int i = 1; i < kSlotsPerGrid; ++i) stored.item.emplace_back(kSword, 1, 0, 0, 100 + i);
  StartAt(Block::kStation, stored);
  Click(Block::kBlockButton);
  Drag(Slot(1, 0), PanelSlot());
  // No free slot and neither wood nor branches stocked.
  Click(Panel::kAxeButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).FullInventory);
  EXPECT_TRUE(PanelSlot().IsAssigned());
  EXPECT_FALSE(TheAxe().isOnMaterial);
  EXPECT_EQ(InRecord(Axe::kOakTree), 2);
  Click(Panel::kClose);
  Run(0.5f);
  EXPECT_EQ(InGrids(Axe::kOakTree), 2);
}

TEST_F(ChoppingBlockTest, AnEmptySlotOrAnythingButALogIsRefused) {
  PlayerData stored;
  stored.item.emplace_back(kIronIngot, 1, 0, 0, 100);
  StartAt(Block::kStation, stored);
  Click(Block::kBlockButton);
  Click(Panel::kAxeButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Deficient_Material);
  Drag(Slot(1, 0), PanelSlot());
  Click(Panel::kAxeButton);
  EXPECT_EQ(NoticeText(), TextString::Shared(localization).Disable_Material);
  EXPECT_FALSE(TheAxe().isOnMaterial);
  EXPECT_EQ(InRecord(kIronIngot), 1);
}

}  // namespace
}  // namespace anvil
