/*
 * Tests the animation state machine and the particle handle inside a real engine, with time moved
 * by hand. Each fixture builds its objects in a freshly loaded scene and keeps raw pointers to
 * them for the test. Setting a trigger or a bool does not change the state by itself: the
 * transition happens in the next frame, so tests set, advance, then look. Play, by contrast, takes
 * effect at once.
 */
#include <gtest/gtest.h>

#include "platform/animation/Animator.h"
#include "platform/animation/ParticleHandle.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

class AnimatorTest : public MotionFixture {
 protected:
  // The scene is loaded inside Build, so the pointers are set by the time SetUp returns.
  void SetUp() override {
    Build([this](Scene& built) {
      walker = built.CreateObject("Walker");
      animator = walker->AddComponent<Animator>();
      // A walker: walks in, greets, waits; gets angry from anywhere; a bool mirrors it.
      for (const char* state : {"Walk", "Greet", "Wait", "Angry", "Mirrored"}) {
        // The order counts: the state added first, "Walk", is the one the animator starts in and
        // returns to after deactivation.
        animator->AddState(state);
      }
      animator->AddTransition("Walk", "Greet").OnTrigger("Greeting");
      // Needs no parameter: half a second spent in "Greet" is enough to move on.
      animator->AddTransition("Greet", "Wait").AfterExitTime(0.5f);
      animator->AddAnyStateTransition("Angry").OnTrigger("Angry");
      animator->AddTransition("Wait", "Mirrored").WhenBool("Mirror", true);
      animator->AddTransition("Mirrored", "Wait").WhenBool("Mirror", false);
    });
  }

  void Frame(float seconds = 0.1f) { engine.Advance(seconds); }

  GameObject* walker = nullptr;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheFirstStateAndATriggerIsConsumedOnce) {
  EXPECT_EQ(animator->CurrentState(), "Walk");
  animator->SetTrigger("Greeting");
  EXPECT_TRUE(animator->IsTriggerSet("Greeting"));
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Greet");
  EXPECT_FALSE(animator->IsTriggerSet("Greeting"));
  // The count stays at 1 after the trigger is used up, so it records the firing and not whether
  // the trigger is still set.
  EXPECT_EQ(animator->TimesTriggered("Greeting"), 1);
}

TEST_F(AnimatorTest, UnusedTriggerWaitsUntilAStateCanUseItOrItIsReset) {
  animator->Play("Wait");
  animator->SetTrigger("Greeting");
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Wait");
  EXPECT_TRUE(animator->IsTriggerSet("Greeting"));
  // Without this reset the waiting trigger would take the walker to "Greet" in its first frame
  // back in "Walk".
  animator->ResetTrigger("Greeting");
  animator->Play("Walk");
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(AnimatorTest, ExitTimeMovesOnAfterTheStateHasPlayed) {
  animator->SetTrigger("Greeting");
  // This frame only enters "Greet". Its time starts at zero there, and the two quarter seconds
  // that follow add up to exactly the 0.5 exit time.
  Frame();
  Frame(0.25f);
  EXPECT_EQ(animator->CurrentState(), "Greet");
  Frame(0.25f);
  EXPECT_EQ(animator->CurrentState(), "Wait");
}

TEST_F(AnimatorTest, AnyStateTriggerReentersEvenFromItself) {
  animator->SetTrigger("Angry");
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Angry");
  // Lets time build up in "Angry", so the zero checked below can only come from entering the state
  // anew.
  Frame(0.5f);
  animator->SetTrigger("Angry");
  Frame(0.1f);
  EXPECT_EQ(animator->CurrentState(), "Angry");
  EXPECT_FLOAT_EQ(animator->StateTime(), 0.0f) << "the state started again";
  EXPECT_FALSE(animator->IsTriggerSet("Angry"));
}

TEST_F(AnimatorTest, BoolTransitionsFollowTheValueBothWays) {
  animator->Play("Wait");
  EXPECT_FALSE(animator->GetBool("Mirror"));
  animator->SetBool("Mirror", true);
  Frame();
  // The bool is still true, but the only way out of "Mirrored" asks for false, so the state holds.
  EXPECT_EQ(animator->CurrentState(), "Mirrored");
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Mirrored") << "a bool that holds is not a new event";
  animator->SetBool("Mirror", false);
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Wait");
}

TEST_F(AnimatorTest, OneTransitionAFrame) {
  animator->SetTrigger("Greeting");
  animator->SetTrigger("Angry");
  Frame();
  // Both triggers could fire from "Walk". Only the one that was used is cleared; "Greeting" stays
  // set because no transition took it.
  EXPECT_EQ(animator->CurrentState(), "Angry") << "any-state transitions go first";
  EXPECT_TRUE(animator->IsTriggerSet("Greeting"));
}

TEST_F(AnimatorTest, DeactivationResetsStateAndParameters) {
  animator->SetBool("Mirror", true);
  animator->SetTrigger("Greeting");
  // Moves the walker to "Greet" first; otherwise finding "Walk" after the deactivation would prove
  // nothing.
  Frame();
  walker->SetActive(false);
  EXPECT_EQ(animator->CurrentState(), "Walk");
  EXPECT_FALSE(animator->GetBool("Mirror"));
  animator->SetTrigger("Angry");  // set while pooled: kept for when it walks again
  walker->SetActive(true);
  Frame();
  EXPECT_EQ(animator->CurrentState(), "Angry");
}

TEST_F(AnimatorTest, UnknownStatesAreIgnored) {
  // "Nowhere" was never added as a state. Neither a transition nor a direct Play may lead there,
  // so the walker stays in "Walk".
  animator->AddTransition("Walk", "Nowhere").OnTrigger("Lost");
  animator->SetTrigger("Lost");
  Frame();
  animator->Play("Nowhere");
  EXPECT_EQ(animator->CurrentState(), "Walk");
}

class ParticleHandleTest : public MotionFixture {
 protected:
  void SetUp() override {
    Build([this](Scene& built) {
      forge = built.CreateObject("Forge");
      // The smoke plays once for one second; the final true on the fire makes it loop.
      smoke = forge->AddComponent<ParticleHandle>("smoke", 1.0f);
      fire = forge->AddComponent<ParticleHandle>("fire", 1.0f, true);
    });
  }

  GameObject* forge = nullptr;
  ParticleHandle* smoke = nullptr;
  ParticleHandle* fire = nullptr;
};

TEST_F(ParticleHandleTest, OneShotStopsAfterItsDurationLoopingPlaysUntilStopped) {
  smoke->Play();
  fire->Play();
  engine.AdvanceBy(0.5f, 0.25f);
  EXPECT_TRUE(smoke->IsPlaying());
  EXPECT_FLOAT_EQ(smoke->PlayTime(), 0.5f);
  // Brings the total to 1.25 seconds in steps of 0.25, past the smoke's one second.
  engine.AdvanceBy(0.75f, 0.25f);
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_TRUE(fire->IsPlaying());
  fire->Stop();
  EXPECT_FALSE(fire->IsPlaying());
}

TEST_F(ParticleHandleTest, EachPlayStartsANewBurstAndDeactivationStops) {
  smoke->Play();
  engine.Advance(0.5f);
  smoke->Play();
  EXPECT_EQ(smoke->PlayCount(), 2);
  EXPECT_FLOAT_EQ(smoke->PlayTime(), 0.0f);
  // 1.25 seconds have passed in all but only 0.75 since the second Play, so the smoke is still
  // going only if that call restarted its clock.
  engine.Advance(0.75f);
  EXPECT_TRUE(smoke->IsPlaying());
  fire->Play();
  // Both handles sit on the forge, so switching the object off has to stop the one-shot and the
  // looping effect alike.
  forge->SetActive(false);
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_FALSE(fire->IsPlaying());
}

TEST_F(ParticleHandleTest, GameTimeDrivesItSoItHoldsWhilePaused) {
  fire->Play();
  engine.timeScale = 0.0f;
  // A full second passes for the engine, but at time scale 0 none of it reaches the effect.
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(fire->PlayTime(), 0.0f);
}

}  // namespace
}  // namespace anvil
