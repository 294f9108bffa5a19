/*
 * Plays the grinding wheel against the clock: a test starts the wheel, runs the game to a chosen
 * point of the marker's sweep, strikes, and reads the rating word, the strokes left and the hint.
 * The sweep time comes from the running component, so the chosen moments follow it if it changes.
 * A start gives 5 strokes, a strike takes one, and stopping or leaving brings the start button
 * back.
 */
#include <string>

#include "GameTestFixture.h"
#include "crafting/Grinding.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/hud/HudBuilder.h"
#include "scenes/stations/GrindingWheelBuilder.h"

namespace anvil {
namespace {

using Wheel = GrindingWheelBuilder;

// The grinding wheel as a player plays it: two steps right of the counters, with the mouse and
// with Space, at chosen moments of the marker's sweep.
class GrindingWheelTest : public GameTestFixture {
 protected:
  // Starts the game itself, so a test calls it in place of StartGame(), and after StopGame() when
  // it wants a second run. The 0.8 s lets each camera move end, as the controls stay hidden until
  // then.
  void GoToTheWheel() {
    StartGame();
    Click(HudBuilder::kRightButton);
    Run(0.8f);
    Click(HudBuilder::kRightButton);
    Run(0.8f);
  }

  bool Shown(const char* name) const {
    const GameObject* object = scene().Find(name);
    return object && object->activeInHierarchy();
  }
  std::string TextOf(const char* name) const { return Object(name).GetComponent<Text>()->text(); }
  float Marker() const { return Object(Wheel::kBar).GetComponent<Slider>()->value(); }
  float Sweep() const { return Object("Grinding").GetComponent<Grinding>()->sliderMoveTime; }
  // What the player reads over the wheel: the rating word while it shows.
  std::string Rating() const { return Shown(Wheel::kRatingWord) ? TextOf(Wheel::kRatingWord) : ""; }

  // No frame runs after the release, yet calls made back to back still count as separate presses:
  // four of them take the strokes from 4 to 0.
  void PressSpace() {
    session->engine().input().PressKey(KeyCode::Space);
    Run(1.0f / 60.0f);
    session->engine().input().ReleaseKey(KeyCode::Space);
  }
};

TEST_F(GrindingWheelTest, TheWheelsControlsShowOnlyAtTheWheel) {
  StartGame();
  EXPECT_FALSE(Shown(Wheel::kStartButton));
  Click(HudBuilder::kRightButton);
  Run(0.8f);
  EXPECT_FALSE(Shown(Wheel::kStartButton)) << "at the furnace";
  Click(HudBuilder::kRightButton);
  Run(0.3f);
  EXPECT_FALSE(Shown(Wheel::kStartButton)) << "while the camera moves";
  Run(0.5f);
  EXPECT_TRUE(Shown(Wheel::kStartButton));
  EXPECT_TRUE(Shown(Wheel::kHint));
  EXPECT_EQ(TextOf(Wheel::kHint), localization.Translate(Grinding::kHintStart));
  EXPECT_FALSE(Shown(Wheel::kBar)) << "the bar comes with the spinning wheel";
}

// Clicks at chosen moments of the first sweep: the eased marker is slow at the ends and quick
// through the middle, and each click rates where it is.
TEST_F(GrindingWheelTest, ClicksAtChosenMomentsEarnTheRatingOfTheMarkersPlace) {
  struct Case {
    float fraction;  // of the first sweep
    const char* rating;
  };
  GoToTheWheel();
  // InOutCubic puts the marker at 0.5, 0.34, 0.74 and 0.11 for these four fractions. Their
  // distances from the middle are 0, 0.16, 0.24 and 0.39, and the rating drops a grade with each.
  for (const Case& c :
       {Case{0.5f, "Excellent"}, Case{0.44f, "Good"}, Case{0.6f, "Not Bad"}, Case{0.3f, "Bad"}}) {
    SCOPED_TRACE(c.fraction);
    Click(Wheel::kStartButton);
    ASSERT_TRUE(Shown(Wheel::kBar));
    Run(c.fraction * Sweep() - 0.05f);
    const float at = Marker();
    EXPECT_NEAR(at, EaseValue(Ease::InOutCubic, c.fraction), 0.03f);
    Click(Wheel::kGrindButton);
    EXPECT_EQ(Rating(), c.rating) << "marker at " << at;
    EXPECT_EQ(TextOf(Wheel::kStrokes), "4");
    // Stopping refills the strokes, so every case starts from 5 and reads 4 after its one strike.
    Click(Wheel::kStopButton);
    Run(1.2f);
  }
}

TEST_F(GrindingWheelTest, SpaceStartsTheWheelThenStrikesOncePerPress) {
  GoToTheWheel();
  PressSpace();
  ASSERT_TRUE(Shown(Wheel::kBar)) << "Space pressed the start button";
  EXPECT_EQ(TextOf(Wheel::kStrokes), "5") << "the press that started the wheel struck nothing";
  EXPECT_EQ(TextOf(Wheel::kHint), localization.Translate(Grinding::kHintStrike));

  // Held for half a second: one stroke, no repeats.
  Run(0.5f * Sweep() - 1.0f / 60.0f);
  session->engine().input().PressKey(KeyCode::Space);
  Run(0.5f);
  EXPECT_EQ(TextOf(Wheel::kStrokes), "4");
  EXPECT_EQ(Rating(), "Excellent");
  session->engine().input().ReleaseKey(KeyCode::Space);
  Run(0.1f);

  for (int press = 0; press < 4; ++press) PressSpace();
  EXPECT_EQ(TextOf(Wheel::kStrokes), "0");
  EXPECT_EQ(TextOf(Wheel::kHint), localization.Translate(Grinding::kHintNoStrokes));
  EXPECT_FALSE(Object(Wheel::kGrindButton).GetComponent<Button>()->IsInteractable());
  // A press with no strokes left must not take the count below 0.
  PressSpace();
  EXPECT_EQ(TextOf(Wheel::kStrokes), "0");

  Click(Wheel::kStopButton);
  EXPECT_FALSE(Shown(Wheel::kBar));
  EXPECT_TRUE(Shown(Wheel::kStartButton));
  PressSpace();
  EXPECT_EQ(TextOf(Wheel::kStrokes), "5") << "stopping refilled the strokes";
}

TEST_F(GrindingWheelTest, TheMarkerBarOnlyShows) {
  GoToTheWheel();
  Click(Wheel::kStartButton);
  // Stops just short of the far end, where the eased marker is slow, so it is still above 0.9
  // after the drag unless the drag itself moved it.
  Run(Sweep() - 0.05f);
  ASSERT_GT(Marker(), 0.95f);
  GameObject& bar = Object(Wheel::kBar);
  const Rect rect = bar.WorldRect();
  input().DragToPoint(bar, {rect.x + 4.0f, rect.y + rect.height * 0.5f});
  EXPECT_GT(Marker(), 0.9f) << "a drag towards the start left the marker where it was";
}

TEST_F(GrindingWheelTest, LeavingStopsTheWheelAndGrindingLeavesTheGoodsAlone) {
  GoToTheWheel();
  // A copy, because it is compared with the record again after the game has been stopped and
  // restarted.
  const std::vector<ItemList> goods = record().item;
  Click(Wheel::kStartButton);
  // Half a sweep in, so a real stroke is struck before the smith leaves and the unchanged goods
  // mean something.
  Run(0.5f * Sweep());
  Click(Wheel::kGrindButton);
  Click(HudBuilder::kLeftButton);
  Run(0.8f);
  EXPECT_FALSE(Shown(Wheel::kStartButton));
  Click(HudBuilder::kRightButton);
  Run(0.8f);
  EXPECT_TRUE(Shown(Wheel::kStartButton)) << "the wheel stood still while the smith was away";
  EXPECT_FALSE(Shown(Wheel::kBar));
  EXPECT_EQ(record().item, goods);

  StopGame();
  GoToTheWheel();
  EXPECT_EQ(record().item, goods);
  EXPECT_TRUE(Shown(Wheel::kStartButton));
}

}  // namespace
}  // namespace anvil
