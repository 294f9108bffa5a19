/*
 * Tests the small motions that bring a still picture to life, in two ways. Some checks ask PoseAt
 * for the pose at a given time, which needs no scene; others run the component in an engine and
 * read the picture's position, colour and sprite. On screen the motion advances in whole steps of
 * a tenth of a second, so the expected values and tolerances depend on which step a moment falls
 * in. A pose is applied relative to where the picture was placed and to its own alpha, and a time
 * scale of 0 freezes it.
 */
#include "platform/animation/IdleMotion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

// A still picture with a little motion of its own: a glow flickers, smoke drifts up.
class IdleMotionTest : public MotionFixture {
 protected:
  IdleMotion& Make(IdleMotion::Kind kind, float amount, float period,
                   std::vector<std::string> frames = {}) {
    // The builder captures the arguments of Make by reference. That works because Build loads the
    // scene before it returns; the scene must not be loaded again after Make has ended.
    Build([&](Scene& built) {
      picture = built.CreateObject("Picture");
      picture->transform.localPosition = {100.0f, 200.0f, 0.0f};
      sprite = picture->AddComponent<SpriteRenderer>();
      // An alpha of 0.5 rather than 1 shows whether a motion scales the picture's own alpha or
      // overwrites it.
      sprite->color = {1.0f, 1.0f, 1.0f, 0.5f};
      motion = picture->AddComponent<IdleMotion>();
      motion->kind = kind;
      motion->amount = amount;
      motion->period = period;
      motion->stepsPerSecond = 10;
      motion->frames = frames;
    });
    // A frame of zero length starts the component and shows its pose at time 0, so tests can check
    // the starting look before any time has passed.
    engine.Advance(0.0f);
    return *motion;
  }

  GameObject* picture = nullptr;
  SpriteRenderer* sprite = nullptr;
  IdleMotion* motion = nullptr;
};

// A flicker wavers unevenly; the others stand the same again one cycle later.
TEST_F(IdleMotionTest, EachKindMovesWithinItsAmountAndTheSteadyOnesComeBackEachCycle) {
  struct Case {
    IdleMotion::Kind kind;
    const char* name;
  };
  for (const Case c :
       {Case{IdleMotion::Kind::Flicker, "flicker"}, Case{IdleMotion::Kind::Sway, "sway"},
        Case{IdleMotion::Kind::Bob, "bob"}, Case{IdleMotion::Kind::Drift, "drift"}}) {
    SCOPED_TRACE(c.name);
    // No scene is needed: the pose follows from the kind, amount, period and time alone.
    IdleMotion still;
    still.kind = c.kind;
    still.amount = 0.3f;
    still.period = 2.0f;
    bool moved = false;
    for (float t = 0.0f; t < 2.0f; t += 0.05f) {
      const IdleMotion::Pose pose = still.PoseAt(t);
      // With an amount of 0.3 the brightness dips to 0.7 at the lowest, while angle and offset
      // stay within 0.3 either way. The small margins absorb float rounding.
      EXPECT_GE(pose.brightness, 0.7f - 1e-4f);
      EXPECT_LE(pose.brightness, 1.0f + 1e-4f);
      EXPECT_LE(std::abs(pose.degrees), 0.3f + 1e-4f);
      EXPECT_LE(std::abs(pose.offsetY), 0.3f + 1e-4f);
      EXPECT_GE(pose.alpha, 0.0f);
      EXPECT_LE(pose.alpha, 1.0f + 1e-4f);
      if (c.kind != IdleMotion::Kind::Flicker) {
        const IdleMotion::Pose again = still.PoseAt(t + 2.0f);
        EXPECT_NEAR(again.offsetY, pose.offsetY, 1e-3f) << "one cycle later it stands the same";
        EXPECT_NEAR(again.degrees, pose.degrees, 1e-3f);
        EXPECT_NEAR(again.alpha, pose.alpha, 1e-3f);
      }
      // Limits alone would also pass for a motion that does nothing, so at least one sample must
      // leave the resting pose. Alpha does not count towards this.
      moved = moved || pose.brightness < 0.99f || std::abs(pose.degrees) > 0.01f ||
              std::abs(pose.offsetY) > 0.01f;
    }
    EXPECT_TRUE(moved);
  }
}

TEST_F(IdleMotionTest, SmokeRisesAndFadesThenStartsAgain) {
  Make(IdleMotion::Kind::Drift, 40.0f, 4.0f);
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 200.0f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "a puff starts unseen";
  engine.Advance(2.0f);
  // Half of the 4 second period covers half of the 40 pixels. Rising lowers y, so 200 becomes 180.
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 180.0f) << "halfway up";
  EXPECT_FLOAT_EQ(picture->transform.localScale.x, 1.0f) << "its size stays, so it is not redrawn";
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f) << "at its fullest, the picture's own alpha";
  engine.Advance(2.0f);
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 200.0f) << "back at the chimney";
}

// Between two steps nothing changes, so a still scene repaints a few times a second only.
TEST_F(IdleMotionTest, AFlickerMovesInWholeStepsAndRestsWhileTheGameIsPaused) {
  Make(IdleMotion::Kind::Flicker, 0.5f, 1.3f);
  // At ten steps a second, 0.12 s and the later 0.17 s both lie between 0.1 and 0.2, in the same
  // step. The 0.3 s after that reach 0.47 s, well past it.
  engine.Advance(0.12f);
  const Color atStep = sprite->color;
  const int step = motion->shownStep();
  engine.Advance(0.05f);
  EXPECT_EQ(motion->shownStep(), step);
  EXPECT_EQ(sprite->color, atStep) << "within a step";
  engine.Advance(0.3f);
  EXPECT_GT(motion->shownStep(), step);
  EXPECT_NE(sprite->color, atStep);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.5f) << "a flicker keeps the alpha";
  engine.timeScale = 0.0f;
  const int paused = motion->shownStep();
  engine.Advance(1.0f);
  EXPECT_EQ(motion->shownStep(), paused);
}

// A bird crosses to the right, rising and falling a little, its wings beating between its two
// pictures; after its flight it starts again from where it set off.
TEST_F(IdleMotionTest, ABirdFliesAcrossFlappingItsWingsAndRestsWhilePaused) {
  Make(IdleMotion::Kind::Fly, 1000.0f, 10.0f, {"art/wings_up", "art/wings_down"});
  EXPECT_FLOAT_EQ(picture->transform.localPosition.x, 100.0f);
  EXPECT_EQ(sprite->sprite, "art/wings_up");
  std::set<std::string> shown;
  int beats = 0;
  float lastX = picture->transform.localPosition.x;
  for (int frame = 0; frame < 20; ++frame) {
    const std::string before = sprite->sprite;
    // 0.15 s is longer than a step of 0.1 s, so the bird moves in each frame and x can be required
    // to grow strictly.
    engine.Advance(0.15f);  // every frame passes a step
    shown.insert(sprite->sprite);
    // Counts the frames that end on a different picture than they began with.
    beats += sprite->sprite != before ? 1 : 0;
    EXPECT_GT(picture->transform.localPosition.x, lastX) << "it flies on, to the right";
    lastX = picture->transform.localPosition.x;
    EXPECT_LE(std::abs(picture->transform.localPosition.y - 200.0f),
              IdleMotion::kFlightBob + 1e-3f);
  }
  EXPECT_EQ(shown, (std::set<std::string>{"art/wings_up", "art/wings_down"}));
  EXPECT_GE(beats, 8) << "the wings beat three times a second";
  // Twenty frames of 0.15 s make 3 seconds, and 1000 pixels in 10 seconds is 100 a second: 100 +
  // 300 = 400. The tolerance allows for one step, 10 pixels, since the position only changes on
  // whole steps.
  EXPECT_NEAR(picture->transform.localPosition.x, 400.0f, 10.5f) << "a hundred pixels a second";
  // Brings the total to 10.05 s. That falls in the step beginning at 10 s, which is the first of
  // the next flight, so the bird stands exactly at its start.
  engine.Advance(7.05f);
  EXPECT_NEAR(picture->transform.localPosition.x, 100.0f, 1e-3f) << "a new flight, from the start";

  // Moves the bird away from its start first, so that holding still differs from being put back.
  engine.Advance(0.35f);
  const Vector3 at = picture->transform.localPosition;
  const std::string wings = sprite->sprite;
  engine.timeScale = 0.0f;
  engine.Advance(2.0f);
  EXPECT_EQ(picture->transform.localPosition, at) << "a paused bird hangs where it was";
  EXPECT_EQ(sprite->sprite, wings);
}

// A flake or a petal falls the whole of its amount in a cycle, swaying from side to side,
// unseen at the top, whole on its way down; then falls again from the top.
TEST_F(IdleMotionTest, AFlakeFallsSwayingAndRestsWhilePaused) {
  IdleMotion& flake = Make(IdleMotion::Kind::Fall, 500.0f, 10.0f);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.0f) << "it comes in unseen";
  // Lies below the first offset, so the first comparison in the loop passes as well.
  float lastY = -1.0f;
  float leftmost = 0.0f;
  float rightmost = 0.0f;
  // Samples run from 0.05 to about 9.95 s, inside a single fall. Crossing 10 s would wrap to the
  // top and break the check that y keeps growing.
  for (float t = 0.05f; t < 10.0f; t += 0.1f) {
    const IdleMotion::Pose pose = flake.PoseAt(t);
    EXPECT_GT(pose.offsetY, lastY) << "it only ever falls, at " << t;
    EXPECT_LE(pose.offsetY, 500.0f);
    lastY = pose.offsetY;
    leftmost = std::min(leftmost, pose.offsetX);
    rightmost = std::max(rightmost, pose.offsetX);
  }
  EXPECT_LT(leftmost, -20.0f);
  EXPECT_GT(rightmost, 20.0f);
  // The sway reaches at most 0.08 of the fall to each side: 0.08 * 500 = 40 pixels, so 80 from
  // edge to edge.
  EXPECT_LE(rightmost - leftmost, 2.0f * 0.08f * 500.0f + 1e-3f);

  // The PoseAt calls above did not move the picture's own clock, so it is now at 5 s: 200 + 250 =
  // 450.
  engine.Advance(5.0f);
  EXPECT_NEAR(picture->transform.localPosition.y, 450.0f, 1e-3f) << "halfway down at half time";
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f) << "whole on its way: the picture's own alpha";
  // At 10.05 s in total the shown step is the one at 10 s, where the next fall begins.
  engine.Advance(5.05f);
  EXPECT_NEAR(picture->transform.localPosition.y, 200.0f, 1e-3f) << "falling again from the top";

  // Two seconds into the second fall the flake is well below the top, so a reset during the pause
  // would be noticed.
  engine.Advance(2.0f);
  const Vector3 at = picture->transform.localPosition;
  const Color looks = sprite->color;
  engine.timeScale = 0.0f;
  engine.Advance(3.0f);
  EXPECT_EQ(picture->transform.localPosition, at) << "a paused flake hangs in the air";
  EXPECT_EQ(sprite->color, looks);
}

}  // namespace
}  // namespace anvil
