/*
 * Plays sequences, which are timelines of tweens, waits and callbacks, and checks the values and
 * the order of calls they produce. Each test builds a sequence through the manager, moves time
 * with engine.Advance and then reads the driven floats, the object's transform or the log. A
 * sequence starts by itself, and its tweens run on the sequence's time and not on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/tween/TweenManager.h"
#include "tests/unit/platform/MotionFixture.h"

namespace anvil {
namespace {

using motion_test::MotionFixture;

class SequenceTest : public MotionFixture {
 protected:
  void SetUp() override {
    Build([this](Scene& built) { object = built.CreateObject("Camera"); });
  }

  // The getter and setter hold `target` by reference, so it must outlive the tween. Linear easing
  // keeps expected values simple: halfway through the time is halfway to the end.
  TweenHandle Linear(float& target, float end, float duration) {
    return tweens()
        .To([&target] { return target; }, [&target](float v) { target = v; }, end, duration)
        .SetEase(Ease::Linear);
  }

  // A then a half-second wait then B; callbacks at the start, in the middle of A, after A,
  // after the wait; B moves `second` by +5 from wherever A left `first`... on `second`.
  SequenceHandle Timeline() {
    // Both tweens drive `first`. A runs from 0 to 1 s, the wait lasts to 1.5 s and the relative
    // tween adds 5 by 2.5 s. InsertCallback takes a time on the timeline and does not move the
    // point where the next Append goes.
    return tweens()
        .NewSequence()
        .InsertCallback(0.0f, [this] { Note("at 0"); })
        .Append(Linear(first, 10.0f, 1.0f))
        .InsertCallback(0.5f, [this] { Note("mid A"); })
        .AppendCallback([this] { Note("after A"); })
        .AppendInterval(0.5f)
        .AppendCallback([this] { Note("after wait"); })
        .Append(Linear(first, 5.0f, 1.0f).SetRelative())
        .OnStart([this] { Note("start"); })
        .OnComplete([this] { Note("complete"); });
  }

  // Stamps each entry with the value of `first`, so comparing logs checks the value at the moment
  // of the call as well as the order.
  void Note(const std::string& what) { log.push_back(what + " @" + std::to_string(first)); }

  GameObject* object = nullptr;
  float first = 0.0f;
  float second = 0.0f;
  std::vector<std::string> log;
};

// "mid A" must read 5 even when a single frame covers the whole timeline, so the tweens have to be
// brought to a callback's own time before it runs.
const std::vector<std::string> kTimelineLog = {"start @0.000000",       "at 0 @0.000000",
                                               "mid A @5.000000",       "after A @10.000000",
                                               "after wait @10.000000", "complete @15.000000"};

TEST_F(SequenceTest, CallbacksFireOnceEachAndInOrderWhateverTheFrameLength) {
  // The lengths cover many small frames, frames that land on the callback times, frames that step
  // over them, and one longer than the whole sequence.
  for (const float frame : {1.0f / 60.0f, 0.25f, 0.75f, 10.0f}) {
    log.clear();
    first = 0.0f;
    SequenceHandle sequence = Timeline();
    EXPECT_FLOAT_EQ(sequence.Duration(), 2.5f);
    // At 1/60 s the sequence needs about 150 frames, so the limit of 400 only stops a sequence
    // that never ends.
    for (int i = 0; i < 400 && sequence.IsActive(); ++i) engine.Advance(frame);
    EXPECT_EQ(log, kTimelineLog) << "frames of " << frame << " s";
    EXPECT_FLOAT_EQ(first, 15.0f) << "the second tween starts where the first ended";
  }
}

TEST_F(SequenceTest, CompleteRunsTheRestInOrderAndFiresOnCompleteOnce) {
  SequenceHandle sequence = Timeline();
  engine.Advance(0.25f);
  sequence.Complete();
  // The sequence has already ended, so this call and the later frame must add nothing to the log.
  sequence.Complete();
  engine.Advance(1.0f);
  EXPECT_EQ(log, kTimelineLog);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, KillLeavesEverythingWhereItIs) {
  SequenceHandle sequence = Timeline();
  engine.Advance(0.25f);
  sequence.Kill();
  engine.Advance(5.0f);
  EXPECT_FLOAT_EQ(first, 2.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start @0.000000", "at 0 @0.000000"}));
}

TEST_F(SequenceTest, JoinRunsTogetherAndInsertAndPrependPlaceInTime) {
  // The camera move: move and turn together, then a later tween, all after a lead-in.
  SequenceHandle sequence =
      tweens()
          .NewSequence()
          .Append(tweens().Move(*object, {100.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
          .Join(tweens().Rotate(*object, {0.0f, 90.0f, 0.0f}, 1.0f).SetEase(Ease::Linear))
          .Insert(2.0f, Linear(second, 1.0f, 1.0f))
          .PrependInterval(1.0f);
  // The move and turn fill 0 to 1 s and the inserted tween 2 to 3 s. PrependInterval shifts them
  // all by one second, to 1 to 2 s and 3 to 4 s.
  EXPECT_FLOAT_EQ(sequence.Duration(), 4.0f);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(object->WorldPosition().x, 0.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(object->WorldPosition().x, 50.0f);
  EXPECT_FLOAT_EQ(object->transform.localEulerAngles.y, 45.0f);
  engine.Advance(1.5f);
  EXPECT_FLOAT_EQ(second, 0.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(SequenceTest, RestartLoopsRewindTheTweensAndFireTheCallbacksAgain) {
  int halfway = 0;
  int steps = 0;
  tweens()
      .NewSequence()
      .Append(Linear(first, 10.0f, 1.0f))
      .InsertCallback(0.5f, [&halfway] { ++halfway; })
      .SetLoops(3)
      .OnStepComplete([&steps] { ++steps; });
  engine.Advance(1.25f);
  // At 1.25 s the second loop is a quarter done, so `first` is back at 2.5, and that loop's
  // callback is not due until 1.5 s.
  EXPECT_FLOAT_EQ(first, 2.5f);
  EXPECT_EQ(halfway, 1);
  engine.Advance(10.0f);
  EXPECT_FLOAT_EQ(first, 10.0f);
  EXPECT_EQ(halfway, 3);
  EXPECT_EQ(steps, 3);
}

TEST_F(SequenceTest, YoyoSequenceComesBackThroughItsTweensInReverse) {
  std::vector<float> seen;
  tweens()
      .NewSequence()
      .Append(Linear(first, 10.0f, 1.0f))
      .Append(Linear(second, 4.0f, 1.0f))
      .AppendCallback([&] { seen.push_back(first + second); })
      .SetLoops(2, LoopType::Yoyo);
  engine.Advance(2.0f);
  EXPECT_FLOAT_EQ(first, 10.0f);
  EXPECT_FLOAT_EQ(second, 4.0f);
  // Now 0.5 s into the way back, which undoes the last tween first: `second` is halfway down while
  // `first` has not moved yet.
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(second, 2.0f);
  EXPECT_FLOAT_EQ(first, 10.0f);
  engine.Advance(1.0f);
  EXPECT_FLOAT_EQ(second, 0.0f);
  EXPECT_FLOAT_EQ(first, 5.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(first, 0.0f);
  EXPECT_EQ(seen, std::vector<float>{14.0f}) << "callbacks fire on forward passes only";
  EXPECT_EQ(tweens().ActiveCount(), 0u);
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceIsSkippedAndTheRestPlaysOn) {
  GameObject* doomed = scene().CreateObject("Doomed");
  bool done = false;
  SequenceHandle sequence = tweens()
                                .NewSequence()
                                .Append(tweens().LocalMoveX(*doomed, 50.0f, 1.0f))
                                .Join(Linear(first, 10.0f, 1.0f))
                                .Append(tweens().LocalMoveX(*doomed, 0.0f, 1.0f))
                                .OnComplete([&done] { done = true; });
  engine.Advance(0.5f);
  scene().Destroy(doomed);
  engine.Advance(0.25f);
  // Losing one target must not end the sequence, since the joined tween on `first` still has a
  // quarter of a second to run.
  EXPECT_TRUE(sequence.IsActive());
  engine.Advance(2.0f);  // the second move would touch freed memory (ASan)
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(first, 10.0f);
}

TEST_F(SequenceTest, CallbackThatKillsItsSequenceStopsTheRest) {
  // Declared before it is assigned so that the callback can hold it by reference; by the time the
  // callback runs, it refers to the finished sequence.
  SequenceHandle sequence;
  bool later = false;
  sequence = tweens()
                 .NewSequence()
                 .AppendCallback([&] { sequence.Kill(); })
                 .Append(Linear(first, 10.0f, 1.0f))
                 .AppendCallback([&later] { later = true; });
  // This one frame covers the whole timeline, so the kill has to take effect within the frame for
  // `first` to stay at 0.
  engine.Advance(5.0f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FALSE(later);
  EXPECT_FLOAT_EQ(first, 0.0f);
}

TEST_F(SequenceTest, CallbackThatStartsAnotherSequenceIsSafe) {
  SequenceHandle next;
  tweens().NewSequence().AppendInterval(0.5f).AppendCallback(
      [&] { next = tweens().NewSequence().Append(Linear(second, 1.0f, 1.0f)); });
  // The first sequence ends exactly here, and its callback adds a new one while the manager is
  // still updating.
  engine.Advance(0.5f);
  ASSERT_TRUE(next.IsActive());
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(SequenceTest, TweensThatStartedOrBelongElsewhereAreLeftOut) {
  TweenHandle started = Linear(first, 10.0f, 1.0f);
  engine.Advance(0.5f);
  TweenHandle fresh = Linear(second, 1.0f, 1.0f);
  SequenceHandle owner = tweens().NewSequence().Append(fresh);
  // Neither tween can be taken: `started` is already halfway and `fresh` belongs to `owner`. The
  // sequence therefore stays empty, with a duration of 0.
  SequenceHandle other = tweens().NewSequence().Append(started).Append(fresh);
  EXPECT_FLOAT_EQ(owner.Duration(), 1.0f);
  EXPECT_FLOAT_EQ(other.Duration(), 0.0f);
  engine.Advance(0.5f);
  EXPECT_FLOAT_EQ(first, 10.0f) << "the started tween plays on by itself";
  EXPECT_FLOAT_EQ(second, 0.5f);
}

TEST_F(SequenceTest, EndlessTweenInsideASequencePlaysOnce) {
  SequenceHandle sequence =
      tweens().NewSequence().Append(Linear(first, 10.0f, 1.0f).SetLoops(-1, LoopType::Yoyo));
  // An endless tween would leave the sequence without an end, so only one pass counts. It finishes
  // at 10 and does not swing back.
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.0f);
  engine.Advance(2.0f);
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_FLOAT_EQ(first, 10.0f);
}

TEST_F(SequenceTest, SequenceOnlyOfCallbacksFiresThemAllOnItsFirstFrame) {
  tweens()
      .NewSequence()
      .AppendCallback([this] { log.push_back("one"); })
      .AppendCallback([this] { log.push_back("two"); })
      .OnComplete([this] { log.push_back("done"); });
  // The timeline has no length, so even a very short frame reaches its end.
  engine.Advance(0.01f);
  EXPECT_EQ(log, (std::vector<std::string>{"one", "two", "done"}));
}

}  // namespace
}  // namespace anvil
