/*
 * Plays single tweens and checks the values they write, the callbacks they fire and what their
 * handles can still do. A tween is created through the manager, set up by chained calls on its
 * handle, and moved on by engine.Advance. It reads its start value when it starts, not when it is
 * made, and by default it is removed once it ends, after which its handle is inert. Most expected
 * values rely on linear easing, where the share of time passed equals the share of the distance
 * covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

class TweenTest : public MotionFixture {
 protected:
  void SetUp() override {
    Build([this](Scene& built) { object = built.CreateObject("Mover"); });
  }

  // A linear tween of `value` from its current value to `end`.
  TweenHandle Linear(float end, float duration) {
    // The tween knows only these two functions and no scene object, so the life of an object
    // affects it only after SetTarget ties them together.
    return tweens()
        .To([this] { return value; }, [this](float v) { value = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  GameObject* object = nullptr;
  float value = 0.0f;
  std::vector<std::string> log;
};

TEST_F(TweenTest, MoveReachesItsEndAfterItsDurationAndKillsItself) {
  TweenHandle move = tweens()
                         .LocalMove(*object, {100.0f, -40.0f, 0.0f}, 1.0f)
                         .SetEase(Ease::Linear)
                         .OnComplete([this] { log.push_back("complete"); })
                         .OnKill([this] { log.push_back("kill"); });
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.x, 50.0f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.y, -20.0f);
  EXPECT_TRUE(move.IsPlaying());
  engine.Advance(0.75f);
  // The time is now 1.25 s for a one-second tween. The position must stop exactly at the end and
  // not run on to x = 125.
  EXPECT_EQ(object->transform.localPosition, (Vector3{100.0f, -40.0f, 0.0f}));
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, WorldMovesAndAxisMovesLeaveTheOtherAxesAlone) {
  GameObject* parent = scene().CreateObject("Parent");
  parent->transform.localPosition = {10.0f, 10.0f, 0.0f};
  parent->transform.localScale = {2.0f, 2.0f, 1.0f};
  GameObject* child = parent->CreateChild("Child");
  child->transform.localPosition = {5.0f, 7.0f, 3.0f};  // world (20, 24, 3)
  // MoveX works in world space: with the parent at 10 and a scale of 2, world x 60 means local x
  // (60 - 10) / 2 = 25. World y stays 10 + 7 * 2 = 24.
  tweens().MoveX(*child, 60.0f, 1.0f);
  tweens().LocalMoveZ(*object, -17.5f, 1.0f);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(child->WorldPosition().x, 60.0f);
  EXPECT_FLOAT_EQ(child->WorldPosition().y, 24.0f);
  EXPECT_FLOAT_EQ(child->transform.localPosition.x, 25.0f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.z, -17.5f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.x, 0.0f);
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartCallback) {
  value = 5.0f;
  Linear(15.0f, 1.0f).SetDelay(0.5f).OnStart([this] { log.push_back("start"); });
  engine.Advance(0.25f);
  engine.Advance(0.125f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_TRUE(log.empty());
  // The frames now add up to 1 s, half of it after the delay, so the value is halfway from 5 to
  // 15. The part of this frame beyond the delay has to count.
  engine.Advance(0.625f);
  EXPECT_EQ(log, std::vector<std::string>{"start"});
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEndsAndRelativeEndsAddToIt) {
  Linear(10.0f, 1.0f).SetDelay(0.5f).SetRelative();
  value = 100.0f;  // changed during the delay
  engine.Advance(1.5f);
  // The end is the start read after the delay plus the relative amount, 100 + 10. A start read at
  // creation would have given 10.
  EXPECT_FLOAT_EQ(value, 110.0f);
}

TEST_F(TweenTest, KillLeavesTheValueWhereItIs) {
  TweenHandle tween = Linear(100.0f, 1.0f).OnComplete([this] { log.push_back("complete"); });
  engine.Advance(0.25f);
  tween.Kill();
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 25.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteJumpsToTheEndAndFiresOnCompleteOnce) {
  TweenHandle tween = Linear(100.0f, 1.0f).OnComplete([this] { log.push_back("complete"); });
  engine.Advance(0.25f);
  tween.Complete();
  // Checked before another frame runs, so Complete itself must write the end value.
  EXPECT_FLOAT_EQ(value, 100.0f);
  tween.Complete();
  engine.Advance(1.0f);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CompleteBeforeTheDelayEndsStillStartsAndEnds) {
  value = 1.0f;
  // Completing during the delay must still go through the start step, so OnStart fires and comes
  // before OnComplete.
  Linear(3.0f, 1.0f)
      .SetDelay(2.0f)
      .OnStart([this] { log.push_back("start"); })
      .OnComplete([this] { log.push_back("complete"); })
      .Complete();
  EXPECT_FLOAT_EQ(value, 3.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "complete"}));
}

TEST_F(TweenTest, KillWithCompleteEndsTheTweenFirst) {
  TweenHandle tween =
      Linear(100.0f, 1.0f).OnComplete([this] { log.push_back("complete"); }).OnKill([this] {
        log.push_back("kill");
      });
  engine.Advance(0.5f);
  // Passing true completes the tween before removing it, so the value jumps from 50 to 100 and
  // "complete" is logged ahead of "kill".
  tween.Kill(true);
  EXPECT_FLOAT_EQ(value, 100.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"complete", "kill"}));
}

TEST_F(TweenTest, HandlesOfEndedTweensDoNothing) {
  TweenHandle tween = Linear(10.0f, 0.5f);
  engine.Advance(1.0f);
  ASSERT_FALSE(tween.IsActive());
  // The setters still return a handle for a tween that has ended, so the chain compiles and runs,
  // but none of it may take hold.
  tween.SetEase(Ease::InBack).SetLoops(3).OnComplete([this] { log.push_back("late"); });
  tween.Restart();
  tween.Complete();
  tween.Kill(true);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(TweenHandle().IsPlaying());
}

TEST_F(TweenTest, YoyoLoopComesBackToTheStart) {
  value = 2.0f;
  // The way out and the way back count as one loop each, so two loops take 2 s and end at the
  // starting value.
  Linear(10.0f, 1.0f).SetLoops(2, LoopType::Yoyo);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 6.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, RestartLoopsJumpBackAndCountEachStep) {
  int steps = 0;
  Linear(8.0f, 1.0f).SetLoops(3).OnStepComplete([&steps] { ++steps; });
  // One full loop plus a quarter of the next: the value restarts from 0 and reaches 8 * 0.25 = 2.
  engine.Advance(1.25f);
  EXPECT_FLOAT_EQ(value, 2.0f);
  EXPECT_EQ(steps, 1);
  engine.Advance(5.0f);
  EXPECT_FLOAT_EQ(value, 8.0f);
  EXPECT_EQ(steps, 3);
}

TEST_F(TweenTest, IncrementalLoopsAddUp) {
  // Six relative turns of 1080 degrees, each starting where the last one ended.
  int steps = 0;
  tweens()
      .Rotate(*object, {0.0f, 1080.0f, 0.0f}, 0.2f, RotateMode::Full)
      .SetRelative()
      .SetEase(Ease::Linear)
      .SetLoops(6, LoopType::Incremental)
      .OnStepComplete([&steps] { ++steps; });
  // One loop of 0.2 s is done and the next is 0.05 / 0.2, a quarter, of the way: 1080 + 270. The
  // angle is not wrapped at 360, so six loops end at 6480.
  engine.Advance(0.25f);
  EXPECT_NEAR(object->transform.localEulerAngles.y, 1080.0f + 270.0f, 1e-2f);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(object->transform.localEulerAngles.y, 6480.0f);
  EXPECT_EQ(steps, 6);
}

TEST_F(TweenTest, EndlessIncrementalLoopsCompleteAtTheEndOfTheirCurrentLoop) {
  Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Incremental);
  engine.Advance(2.5f);
  EXPECT_FLOAT_EQ(value, 25.0f);
  // An endless tween has no final value, so completing it runs to the end of the loop in progress:
  // the third one, which ends at 30.
  tweens().KillAll(true);
  EXPECT_FLOAT_EQ(value, 30.0f);
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, EndlessYoyoCompletedOnItsWayBackEndsAtTheStart) {
  TweenHandle swing = Linear(10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  engine.Advance(1.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  // At 1.5 s the current loop is the way back, so its end is the starting value 0 and not 10.
  swing.Complete();
  EXPECT_FLOAT_EQ(value, 0.0f);
  EXPECT_FALSE(swing.IsActive());
}

TEST_F(TweenTest, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
  float unscaled = 0.0f;
  Linear(10.0f, 1.0f);
  tweens()
      .To([&unscaled] { return unscaled; }, [&unscaled](float v) { unscaled = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  engine.Advance(0.25f);
  engine.timeScale = 0.0f;
  // Only the unscaled tween moves in this frame, from 2.5 to 7.5. The other one picks up from 2.5
  // once the scale is 1 again.
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(unscaled, 7.5f);
  engine.timeScale = 1.0f;
  engine.Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 5.0f);
}

TEST_F(TweenTest, PauseHoldsAndPlayGoesOnRestartRewinds) {
  // Auto-kill has to be off, or the tween would be removed on completion and the later Restart
  // would do nothing.
  TweenHandle tween = Linear(10.0f, 1.0f).SetAutoKill(false);
  engine.Advance(0.25f);
  tween.Pause();
  EXPECT_EQ(tweens().PlayingCount(), 0u);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  tween.Play();
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_TRUE(tween.IsComplete());
  EXPECT_TRUE(tween.IsActive()) << "auto-kill is off";
  tween.Restart();
  // Restart writes the start value at once, without waiting for a frame.
  EXPECT_FLOAT_EQ(value, 0.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FLOAT_EQ(tween.Elapsed(), 0.5f);
}

TEST_F(TweenTest, FastRotationTakesTheShortWayAndFullRunsTheNumbers) {
  GameObject* other = scene().CreateObject("Other");
  object->transform.localEulerAngles = {0.0f, 0.0f, 350.0f};
  other->transform.localEulerAngles = {0.0f, 0.0f, 350.0f};
  tweens().Rotate(*object, {0.0f, 0.0f, 10.0f}, 1.0f).SetEase(Ease::Linear);
  tweens().Rotate(*other, {0.0f, 0.0f, 10.0f}, 1.0f, RotateMode::Full).SetEase(Ease::Linear);
  engine.Advance(0.5f);
  // From 350 to 10 the short way is +20, so halfway is 360, which fmod folds to 0. Full mode runs
  // through -340 and is at 350 - 170 = 180.
  EXPECT_NEAR(std::fmod(object->transform.localEulerAngles.z + 360.0f, 360.0f), 0.0f, 1e-3f);
  EXPECT_FLOAT_EQ(other->transform.localEulerAngles.z, 180.0f);
  engine.Advance(0.5f);
  // The end must be the requested 10, not the 370 that the short way passes through.
  EXPECT_FLOAT_EQ(object->transform.localEulerAngles.z, 10.0f);
  EXPECT_FLOAT_EQ(other->transform.localEulerAngles.z, 10.0f);
}

TEST_F(TweenTest, OutBackScaleOvershootsThenSettles) {
  object->transform.localScale = {0.0f, 0.0f, 0.0f};
  tweens().Scale(*object, 1.0f, 1.0f).SetEase(Ease::OutBack);
  float largest = 0.0f;
  // Eight frames of 0.125 s add up to exactly one second, so the last one ends the tween and the
  // scale can be compared for equality. At the midpoint OutBack is already near 1.088, above the
  // limit checked below.
  for (int frame = 0; frame < 8; ++frame) {
    engine.Advance(0.125f);
    largest = std::max(largest, object->transform.localScale.x);
  }
  EXPECT_GT(largest, 1.05f);
  EXPECT_EQ(object->transform.localScale, Vector3::One());
}

TEST_F(TweenTest, ShakeStaysWithinItsStrengthFadesAndEndsWhereItBegan) {
  const Vector3 origin{50.0f, 60.0f, 7.0f};
  object->transform.localPosition = origin;
  // A fixed cycle stands in for random numbers, so the shake is the same on each run.
  const float draws[] = {0.1f, 0.9f, 0.4f, 0.7f};
  std::size_t next = 0;
  tweens().ShakePosition(*object, 0.5f, 3.0f, 10, 90.0f, true,
                         [&] { return draws[next++ % std::size(draws)]; });
  float early = 0.0f;
  float late = 0.0f;
  for (int frame = 1; frame <= 50; ++frame) {
    engine.Advance(0.01f);
    const Vector3 offset = object->transform.localPosition - origin;
    const float away = std::hypot(offset.x, offset.y);
    // The strength limits the length of the offset in the x-y plane, not each axis on its own. The
    // small margin allows for rounding.
    EXPECT_LE(away, 3.0f + 1e-4f) << "frame " << frame;
    EXPECT_FLOAT_EQ(object->transform.localPosition.z, origin.z);
    // Compares the first 0.1 s of the shake with the last 0.1 s of its 0.5 s.
    if (frame <= 10) early = std::max(early, away);
    if (frame > 40) late = std::max(late, away);
  }
  EXPECT_GT(early, 2.5f);
  EXPECT_LT(late, early * 0.5f) << "the shake fades out";
  EXPECT_EQ(object->transform.localPosition, origin);

  // Without a random source the offset stays on the x axis, so y must not move. The loop stops
  // halfway through, while the object is still displaced.
  tweens().ShakePosition(*object, 0.5f, 3.0f);  // no random source: straight back and forth
  for (int frame = 0; frame < 25; ++frame) {
    engine.Advance(0.01f);
    EXPECT_NEAR(object->transform.localPosition.y, origin.y, 1e-4f);
  }
  EXPECT_NE(object->transform.localPosition, origin);
}

TEST_F(TweenTest, ColourAndVectorValueTweensBlendEveryComponent) {
  Color tint{1.0f, 1.0f, 1.0f, 0.0f};
  Vector3 point{};
  tweens()
      .To([&tint] { return tint; }, [&tint](Color c) { tint = c; }, Color{0.0f, 0.5f, 1.0f, 1.0f},
          1.0f)
      .SetEase(Ease::Linear);
  tweens()
      .To([&point] { return point; }, [&point](Vector3 p) { point = p; }, Vector3{2.0f, 4.0f, 8.0f},
          1.0f)
      .SetEase(Ease::Linear);
  engine.Advance(0.5f);
  // Each channel blends by itself: red falls from 1 to 0.5, green to 0.75, blue stays at 1 and
  // alpha rises to 0.5. These fractions are exact in binary, so plain equality works.
  EXPECT_EQ(tint, (Color{0.5f, 0.75f, 1.0f, 0.5f}));
  EXPECT_EQ(point, (Vector3{1.0f, 2.0f, 4.0f}));
}

TEST_F(TweenTest, TextRevealHandsOnEveryCountOnceAndInOrder) {
  std::vector<int> counts;
  tweens().TextReveal([&counts](int shown) { counts.push_back(shown); }, 0, 4, 1.0f);
  for (int frame = 0; frame < 16; ++frame) engine.Advance(1.0f / 16.0f);
  // Sixteen frames give just five calls, so the callback must run only when the count changes, and
  // the starting 0 counts as a change.
  EXPECT_EQ(counts, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(TweenTest, DestroyingTheTargetObjectKillsItsTweens) {
  GameObject* doomed = scene().CreateObject("Doomed");
  bool killed = false;
  TweenHandle move =
      tweens().LocalMove(*doomed, {100.0f, 0.0f, 0.0f}, 1.0f).OnKill([&killed] { killed = true; });
  // This tween writes to `value` and touches no object. Only SetTarget makes it end together with
  // `doomed`.
  TweenHandle fade = Linear(1.0f, 1.0f).SetTarget(doomed);
  TweenHandle survivor = tweens().LocalMove(*object, {100.0f, 0.0f, 0.0f}, 1.0f);
  engine.Advance(0.25f);
  scene().Destroy(doomed);
  engine.Advance(0.25f);  // destroyed at the end of this frame
  EXPECT_TRUE(killed);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_TRUE(survivor.IsActive());
  EXPECT_FALSE(tweens().IsTweening(doomed));
  engine.Advance(1.0f);  // would write into freed memory if the move still ran (ASan)
  EXPECT_FLOAT_EQ(object->transform.localPosition.x, 100.0f);
}

TEST_F(TweenTest, KillTweensOfAnObjectStopsOnlyItsOwn) {
  GameObject* other = scene().CreateObject("Other");
  tweens().LocalMoveX(*object, 10.0f, 1.0f).SetEase(Ease::Linear);
  tweens().Scale(*object, 2.0f, 1.0f);
  tweens().LocalMoveX(*other, 10.0f, 1.0f).SetEase(Ease::Linear);
  engine.Advance(0.5f);
  EXPECT_TRUE(tweens().IsTweening(object));
  tweens().KillTweensOf(object);
  // The move of `object` must stay at 5, where it was killed, while the one of `other` runs on to
  // 10.
  engine.Advance(0.5f);
  EXPECT_FALSE(tweens().IsTweening(object));
  EXPECT_FLOAT_EQ(object->transform.localPosition.x, 5.0f);
  EXPECT_FLOAT_EQ(other->transform.localPosition.x, 10.0f);
}

TEST_F(TweenTest, CallbackThatKillsItsOwnTweenStopsItAtOnce) {
  TweenHandle tween;
  int updates = 0;
  // The callback runs after the value is written, so the kill in the second frame leaves it at 5.
  // A third frame that still ran would give 7.5.
  tween = Linear(10.0f, 1.0f).OnUpdate([&] {
    if (++updates == 2) tween.Kill();
  });
  engine.Advance(0.25f);
  engine.Advance(0.25f);
  engine.Advance(0.25f);
  EXPECT_EQ(updates, 2);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, CallbackThatStartsAnotherTweenLetsItMoveFromTheNextFrame) {
  float second = 0.0f;
  TweenHandle follow;
  Linear(1.0f, 0.5f).OnComplete([&] {
    follow = tweens()
                 .To([&second] { return second; }, [&second](float v) { second = v; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear);
  });
  engine.Advance(0.5f);
  ASSERT_TRUE(follow.IsActive());
  // The tween was created during this frame's update and must not be advanced by the same frame.
  EXPECT_FLOAT_EQ(second, 0.0f);
  engine.Advance(0.25f);
  EXPECT_FLOAT_EQ(second, 0.25f);
}

TEST_F(TweenTest, CallbackThatCompletesOrRestartsItsOwnTweenIsSafe) {
  TweenHandle completing;
  int completions = 0;
  // Complete is called from inside the tween's own update, so OnComplete must fire once and not
  // again when that update goes on.
  completing = Linear(10.0f, 1.0f).OnUpdate([&] { completing.Complete(); }).OnComplete([&] {
    ++completions;
  });
  float other = 0.0f;
  TweenHandle restarting;
  int restarts = 0;
  restarting = tweens()
                   .To([&other] { return other; }, [&other](float v) { other = v; }, 1.0f, 0.5f)
                   .SetEase(Ease::Linear)
                   .OnComplete([&] {
                     // The counter limits this to the first completion; without it the tween would
                     // restart each time it ended.
                     if (restarts++ == 0) restarting.Restart();
                   });
  engine.Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(completing.IsActive());
  engine.Advance(0.25f);  // ends, restarts from its own callback
  EXPECT_TRUE(restarting.IsActive());
  EXPECT_FLOAT_EQ(other, 0.0f);
  // The restarted tween plays its full 0.5 s again. Its second completion raises the count to 2
  // without restarting, so it is then removed.
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(other, 1.0f);
  EXPECT_FALSE(restarting.IsActive());
  EXPECT_EQ(restarts, 2);
}

TEST_F(TweenTest, KillAllWithCompleteEndsEveryTween) {
  Linear(10.0f, 1.0f);
  // Still waiting in its delay when KillAll runs, yet it counts as playing and must also reach its
  // end value.
  tweens().LocalMoveY(*object, 3.0f, 2.0f).SetDelay(1.0f);
  EXPECT_EQ(tweens().PlayingCount(), 2u);
  tweens().KillAll(true);
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FLOAT_EQ(object->transform.localPosition.y, 3.0f);
  EXPECT_EQ(tweens().PlayingCount(), 0u);
}

}  // namespace
}  // namespace anvil
