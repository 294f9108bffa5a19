/*
 * Turns a play head position, counted in seconds from the start of the delay, into a loop and a
 * time within it, and fires callbacks as the head moves forward. Render goes forward loop by loop
 * but jumps back in one silent step. Control calls made during a render set pending flags, which
 * Advance and Complete carry out when their render is over. Callbacks may kill the tween, so
 * killed_ is checked again after them. The tween must be owned by a shared_ptr, because the
 * control calls use shared_from_this.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace anvil {

namespace {

// Keeps count of the renders running on one tween, so that calls from its own callbacks
// can wait until the outermost one is over.
class RenderScope {
 public:
  explicit RenderScope(int& depth) : depth_(depth) { ++depth_; }
  RenderScope(const RenderScope&) = delete;
  RenderScope& operator=(const RenderScope&) = delete;
  ~RenderScope() { --depth_; }

 private:
  int& depth_;
};

}  // namespace

Tween::~Tween() = default;

int Tween::EffectiveLoops() const {
  // A cycle without length runs once whatever `loops` says; as an endless tween it would have no
  // end to reach.
  if (CycleDuration() <= 0.0) return 1;
  if (options.loops < 0) return -1;
  return std::max(options.loops, 1);
}

double Tween::FullDuration() const {
  const int loops = EffectiveLoops();
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return static_cast<double>(options.delay) + CycleDuration() * loops;
}

double Tween::Elapsed() const {
  return std::max(0.0, position_ - static_cast<double>(options.delay));
}

double Tween::EndPosition() const {
  if (forcedLastLoop_ >= 0) {
    return static_cast<double>(options.delay) + CycleDuration() * (forcedLastLoop_ + 1);
  }
  return FullDuration();
}

int Tween::LastLoop() const {
  if (forcedLastLoop_ >= 0) return forcedLastLoop_;
  const int loops = EffectiveLoops();
  return loops < 0 ? INT_MAX : loops - 1;
}

// The end belongs to the last loop at its full cycle time, not to a new loop at zero. With delay
// 1, cycle 2 and 3 loops, position 4.5 is loop 1 at 1.5 seconds, and position 7 is loop 2 at 2
// seconds.
Tween::Place Tween::Locate(double position) const {
  const double cycle = CycleDuration();
  if (position >= EndPosition()) return {LastLoop(), cycle};
  if (cycle <= 0.0) return {0, 0.0};
  const double local = std::max(0.0, position - static_cast<double>(options.delay));
  const double loops = std::min(std::floor(local / cycle), static_cast<double>(INT_MAX - 1));
  return {static_cast<int>(loops), std::max(0.0, local - loops * cycle)};
}

void Tween::Fire(const std::function<void()>& callback) {
  if (!callback) return;
  // A copy, so that a callback may replace or drop itself while it runs.
  const std::function<void()> call = callback;
  call();
}

void Tween::Render(double position, bool silent) {
  const RenderScope scope(rendering_);
  touched_ = true;
  position = std::clamp(position, 0.0, EndPosition());
  if (position < static_cast<double>(options.delay)) {
    // Back inside the delay: a tween that has shown itself returns to its start values.
    if (captured_ && position < position_) {
      loop_ = 0;
      ApplyLoop(0, 0.0, true);
    }
    position_ = position;
    completed_ = false;
    return;
  }
  if (!captured_) {
    captured_ = true;
    CaptureStart();
  }
  // A silent render may have captured the start values already, so onStart has its own flag and
  // waits for the first render with callbacks past the delay.
  if (!started_ && !silent) {
    started_ = true;
    Fire(callbacks.onStart);
    if (killed_) return;
  }
  if (position >= position_) {
    RenderForward(position, silent);
    return;
  }
  const Place place = Locate(position);
  loop_ = place.loop;
  ApplyLoop(place.loop, place.cycleTime, true);
  position_ = position;
  completed_ = false;
}

void Tween::RenderForward(double position, bool silent) {
  const Place to = Locate(position);
  // Every loop passed on the way ends properly, so that sequences fire all their callbacks.
  while (loop_ < to.loop) {
    ApplyLoop(loop_, CycleDuration(), silent);
    if (killed_) return;
    if (!silent) Fire(callbacks.onStepComplete);
    if (killed_) return;
    ++loop_;
    BeginLoop(loop_);
    if (killed_) return;
  }
  ApplyLoop(to.loop, to.cycleTime, silent);
  if (killed_) return;
  position_ = position;
  if (!silent) Fire(callbacks.onUpdate);
  // completed_ is set before the last callbacks, so another render at the end fires neither
  // onStepComplete nor onComplete again.
  if (killed_ || completed_ || position < EndPosition()) return;
  completed_ = true;
  if (silent) return;
  Fire(callbacks.onStepComplete);
  if (!killed_) Fire(callbacks.onComplete);
}

void Tween::Advance(double deltaSeconds) {
  if (killed_ || nested() || !playing_ || completed_ || deltaSeconds <= 0.0) return;
  const std::shared_ptr<Tween> keepAlive = shared_from_this();
  Render(position_ + deltaSeconds, false);
  FinishPendingCalls();
}

void Tween::Play() {
  if (!killed_ && !nested()) playing_ = true;
}

void Tween::Pause() {
  if (!nested()) playing_ = false;
}

void Tween::Restart() {
  if (killed_ || nested()) return;
  if (rendering_ > 0) {
    pendingRestart_ = true;
    return;
  }
  const std::shared_ptr<Tween> keepAlive = shared_from_this();
  forcedLastLoop_ = -1;
  // The rewind comes before the resets, because Render compares with the old position_ and sets
  // completed_ again for a tween without length or delay. captured_ stays set, so the first start
  // values are kept.
  if (touched_) Render(0.0, true);
  position_ = 0.0;
  loop_ = 0;
  started_ = false;
  completed_ = false;
  playing_ = true;
  pendingComplete_ = false;
  pendingKill_ = false;
}

void Tween::Complete() {
  if (killed_ || nested()) return;
  if (rendering_ > 0) {
    pendingComplete_ = true;
    return;
  }
  const std::shared_ptr<Tween> keepAlive = shared_from_this();
  CompleteNow();
  FinishPendingCalls();
}

void Tween::CompleteNow() {
  if (completed_ || killed_) return;
  // An endless tween ends with the loop it is in.
  if (EffectiveLoops() < 0) forcedLastLoop_ = touched_ ? Locate(position_).loop : 0;
  // EndPosition is finite by now even for an endless tween: with no delay, a cycle of 2 and
  // position 5, the loop is 2 and the end is 6.
  Render(EndPosition(), false);
}

void Tween::Kill(bool complete) {
  if (killed_) return;
  // Inside a sequence `complete` is ignored and the tween stops where it stands.
  if (complete && !nested()) {
    if (rendering_ > 0) {
      pendingComplete_ = true;
      pendingKill_ = true;
      return;
    }
    const std::shared_ptr<Tween> keepAlive = shared_from_this();
    CompleteNow();
    if (killed_) return;
  }
  // Set before the callbacks run, so that a Kill made from one of them returns at once and onKill
  // fires once.
  killed_ = true;
  playing_ = false;
  KillContents();
  Fire(callbacks.onKill);
}

void Tween::FinishPendingCalls() {
  if (rendering_ > 0 || killed_) return;
  // A pending restart wins over the others: Restart clears the pending complete and kill.
  if (pendingRestart_) {
    pendingRestart_ = false;
    Restart();
    return;
  }
  if (pendingComplete_) {
    pendingComplete_ = false;
    CompleteNow();
    if (killed_) return;
  }
  if (pendingKill_ || (completed_ && options.autoKill)) {
    pendingKill_ = false;
    Kill(false);
  }
}

}  // namespace anvil
