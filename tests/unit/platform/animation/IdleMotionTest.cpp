#include "platform/animation/IdleMotion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/SpriteRenderer.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

// A still picture with a little motion of its own: a glow flickers, smoke drifts up.
class IdleMotionTest : public MotionFixture {
 protected:
  IdleMotion& Make(IdleMotion::Kind kind, float amount, float period) {
    Build([&](Scene& built) {
      picture = built.CreateObject("Picture");
      picture->transform.localPosition = {100.0f, 200.0f, 0.0f};
      sprite = picture->AddComponent<SpriteRenderer>();
      sprite->color = {1.0f, 1.0f, 1.0f, 0.5f};
      motion = picture->AddComponent<IdleMotion>();
      motion->kind = kind;
      motion->amount = amount;
      motion->period = period;
      motion->stepsPerSecond = 10;
    });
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
    IdleMotion still;
    still.kind = c.kind;
    still.amount = 0.3f;
    still.period = 2.0f;
    bool moved = false;
    for (float t = 0.0f; t < 2.0f; t += 0.05f) {
      const IdleMotion::Pose pose = still.PoseAt(t);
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
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 180.0f) << "halfway up";
  EXPECT_FLOAT_EQ(picture->transform.localScale.x, 1.0f) << "its size stays, so it is not redrawn";
  EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f) << "at its fullest, the picture's own alpha";
  engine.Advance(2.0f);
  EXPECT_FLOAT_EQ(picture->transform.localPosition.y, 200.0f) << "back at the chimney";
}

// Between two steps nothing changes, so a still scene repaints a few times a second only.
TEST_F(IdleMotionTest, AFlickerMovesInWholeStepsAndRestsWhileTheGameIsPaused) {
  Make(IdleMotion::Kind::Flicker, 0.5f, 1.3f);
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

}  // namespace
}  // namespace anvil
