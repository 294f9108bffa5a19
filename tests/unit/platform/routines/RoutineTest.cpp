/*
 * Runs coroutines on a component inside a real engine and checks when they resume, by comparing
 * the lines they log with the frames the test advances. The fixture loads a scene holding one
 * object with a Recorder; a test starts a routine on it, moves the engine forward and reads the
 * log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

namespace anvil {
namespace {

// A component that runs the routines the tests hand it and records what they did.
class Recorder : public Component {
 public:
  std::vector<std::string> log;
};

// The line is taken by value so that it lives in the coroutine's own frame during the wait; a
// reference to the caller's temporary string would dangle by then. The recorder is a reference and
// must outlive the routine.
Routine WaitThenLog(Recorder& recorder, float seconds, std::string line) {
  co_await Wait(seconds);
  recorder.log.push_back(std::move(line));
}

Routine CountFrames(Recorder& recorder, int frames) {
  for (int i = 0; i < frames; ++i) {
    recorder.log.push_back("frame " + std::to_string(i));
    co_await NextFrame();
  }
}

Routine Inner(Recorder& recorder) {
  recorder.log.push_back("inner start");
  co_await Wait(1.0f);
  recorder.log.push_back("inner end");
}

Routine Outer(Recorder& recorder) {
  recorder.log.push_back("outer start");
  co_await Inner(recorder);
  recorder.log.push_back("outer end");
}

class RoutineTest : public ::testing::Test {
 protected:
  // LoadSceneNow runs the build callback before it returns, which is what fills object and
  // recorder for the tests.
  void SetUp() override {
    engine.RegisterScene("Test", [this](Scene& scene) {
      object = scene.CreateObject("Runner");
      recorder = object->AddComponent<Recorder>();
    });
    engine.LoadSceneNow("Test");
  }

  Engine engine;
  GameObject* object = nullptr;
  Recorder* recorder = nullptr;
};

TEST_F(RoutineTest, WaitResumesOnceItsGameTimeHasPassed) {
  recorder->StartRoutine(WaitThenLog(*recorder, 0.5f, "done"));
  engine.Advance(0.25f);
  EXPECT_TRUE(recorder->log.empty());
  // Two quarters add up to exactly 0.5 in floating point, so the wait is over on this frame and
  // not one later.
  engine.Advance(0.25f);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, WaitStandsStillAtTimeScaleZero) {
  recorder->StartRoutine(WaitThenLog(*recorder, 0.5f, "done"));
  engine.timeScale = 0.0f;
  engine.AdvanceBy(10.0f, 0.1f);
  EXPECT_TRUE(recorder->log.empty());
  engine.timeScale = 1.0f;
  // None of the wait was used up at scale zero, and one advance by the full 0.5 completes it.
  engine.Advance(0.5f);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"done"});
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
  const RoutineHandle handle = recorder->StartRoutine(WaitThenLog(*recorder, 0.1f, "done"));
  ASSERT_TRUE(engine.Routines().IsRunning(handle));
  recorder->StopRoutine(handle);
  engine.AdvanceBy(1.0f);
  EXPECT_TRUE(recorder->log.empty());
  EXPECT_FALSE(engine.Routines().IsRunning(handle));
}

TEST_F(RoutineTest, RoutineDiesWithItsDeactivatedObject) {
  recorder->StartRoutine(WaitThenLog(*recorder, 0.1f, "done"));
  object->SetActive(false);
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
  // Deactivating ends the routine instead of pausing it, so activating the object again must not
  // bring it back.
  object->SetActive(true);
  engine.AdvanceBy(1.0f);
  EXPECT_TRUE(recorder->log.empty());
  // And one cannot be started while the object is inactive.
  object->SetActive(false);
  EXPECT_FALSE(recorder->StartRoutine(WaitThenLog(*recorder, 0.1f, "late")).valid());
}

TEST_F(RoutineTest, RoutineDiesWithItsDestroyedObject) {
  recorder->StartRoutine(WaitThenLog(*recorder, 0.1f, "done"));
  object->scene().Destroy(object);
  // Destruction needs a frame to take effect. This one is far shorter than the 0.1 wait, so the
  // routine can't have ended by itself.
  engine.Advance(0.01f);
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenOncePerFrame) {
  recorder->StartRoutine(CountFrames(*recorder, 3));
  EXPECT_EQ(recorder->log, std::vector<std::string>{"frame 0"});
  engine.Advance(0.01f);
  engine.Advance(0.01f);
  // The third frame logs nothing: it resumes after "frame 2", leaves the loop and ends the
  // routine.
  engine.Advance(0.01f);
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"frame 0", "frame 1", "frame 2"}));
  EXPECT_EQ(engine.Routines().RunningCount(), 0u);
}

TEST_F(RoutineTest, AwaitedRoutineRunsToItsEndFirst) {
  recorder->StartRoutine(Outer(*recorder));
  EXPECT_EQ(recorder->log, (std::vector<std::string>{"outer start", "inner start"}));
  // One frame both ends the inner wait and carries on with the outer routine.
  engine.Advance(1.0f);
  EXPECT_EQ(recorder->log,
            (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstFrameItsConditionHolds) {
  bool ready = false;
  // The lambda captures nothing and takes parameters, because the closure is a temporary gone
  // after this statement, while parameters are kept in the coroutine's frame.
  recorder->StartRoutine([](Recorder& r, bool& flag) -> Routine {
    co_await WaitUntil([&flag] { return flag; });
    r.log.push_back("ready");
  }(*recorder, ready));
  engine.AdvanceBy(0.5f);
  EXPECT_TRUE(recorder->log.empty());
  ready = true;
  engine.Advance(0.01f);
  EXPECT_EQ(recorder->log, std::vector<std::string>{"ready"});
}

}  // namespace
}  // namespace anvil
