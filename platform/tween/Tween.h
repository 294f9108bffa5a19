#pragma once

#include <memory>

#include "platform/tween/TweenCallbacks.h"
#include "platform/tween/TweenOptions.h"

namespace anvil {

class Sequence;

// One node of the tween system: a value tween or a sequence. It knows its timeline (delay,
// then `loops` cycles), where its play head is, and fires its callbacks as the head moves
// forward. The TweenManager advances the tweens that are not inside a sequence; a sequence
// moves the play heads of its own tweens. Game code never holds a Tween: it holds a
// TweenHandle.
class Tween : public std::enable_shared_from_this<Tween> {
 public:
  Tween() = default;
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;
  virtual ~Tween();

  TweenOptions options;
  TweenCallbacks callbacks;

  // Timeline.
  virtual double CycleDuration() const = 0;
  int EffectiveLoops() const;   // -1 for no end
  double FullDuration() const;  // delay plus every loop; infinity for endless loops

  // Control, for tweens that are not inside a sequence. A call made from one of the tween's
  // own callbacks takes effect once the current step is over (Kill always at once).
  void Advance(double deltaSeconds);
  void Play();
  void Pause();
  void Restart();
  void Complete();
  void Kill(bool complete = false);

  // State.
  bool killed() const { return killed_; }
  bool completed() const { return completed_; }
  bool started() const { return started_; }
  bool playing() const { return playing_; }
  bool nested() const { return parent_ != nullptr; }
  bool touched() const { return touched_; }
  const Sequence* parent() const { return parent_; }
  double position() const { return position_; }
  double Elapsed() const;  // time played after the delay, loops included

  // Moving the play head; `silent` moves it without callbacks (rewinding, playing back).
  void Render(double position, bool silent);

 protected:
  // Reads the start values, the first time the tween leaves its delay.
  virtual void CaptureStart() {}
  // Shows the tween at `cycleTime` seconds into loop `loop`.
  virtual void ApplyLoop(int loop, double cycleTime, bool silent) = 0;
  // Called as a new loop begins, after the previous one has ended.
  virtual void BeginLoop(int /*loop*/) {}
  // Kills whatever this tween holds (a sequence's tweens).
  virtual void KillContents() {}

  static void Fire(const std::function<void()>& callback);

 private:
  friend class Sequence;

  struct Place {
    int loop = 0;
    double cycleTime = 0.0;
  };

  double EndPosition() const;
  int LastLoop() const;
  Place Locate(double position) const;
  void RenderForward(double position, bool silent);
  void FinishPendingCalls();
  void CompleteNow();

  Sequence* parent_ = nullptr;
  double position_ = 0.0;
  int loop_ = 0;
  int forcedLastLoop_ = -1;  // Complete on an endless tween ends it after this loop
  int rendering_ = 0;
  bool captured_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool playing_ = true;
  bool touched_ = false;
  bool pendingComplete_ = false;
  bool pendingRestart_ = false;
  bool pendingKill_ = false;
};

}  // namespace anvil
