#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"

namespace anvil {

// A timeline of tweens and callbacks: appended one after another, joined to run together,
// inserted at a time, with intervals. It plays like one tween (delay, loops, ease over its
// whole timeline, callbacks). Its callbacks fire once each per forward pass and in time order,
// even when one frame jumps over several of them; its tweens start from the values the tweens
// before them left. A sequence is built before it first plays; it takes tweens that have not
// started and are in no other sequence. The backward half of a yoyo loop moves the tweens
// back without firing the sequence's callbacks. Built through SequenceHandle.
class Sequence final : public Tween {
 public:
  using Callback = std::function<void()>;

  Sequence();

  double CycleDuration() const override { return duration_; }

  // Building. Each returns false, and logs why, when the tween cannot be placed.
  bool Append(const std::shared_ptr<Tween>& tween);
  bool Join(const std::shared_ptr<Tween>& tween);
  bool Insert(double at, const std::shared_ptr<Tween>& tween);
  bool AppendInterval(double seconds);
  bool PrependInterval(double seconds);
  bool AppendCallback(Callback callback);
  bool InsertCallback(double at, Callback callback);

  // Kills the tweens inside (at any depth) whose target is `target`; the rest plays on.
  void KillTweensOf(const void* target);
  bool HasTweensOf(const void* target) const;

 protected:
  void ApplyLoop(int loop, double cycleTime, bool silent) override;
  void BeginLoop(int loop) override;
  void KillContents() override;

 private:
  struct Entry {
    double at = 0.0;
    double length = 0.0;
    std::shared_ptr<Tween> tween;
    Callback callback;
    bool fired = false;
  };

  bool Buildable() const;
  bool CanTake(const std::shared_ptr<Tween>& tween) const;
  bool Place(double at, const std::shared_ptr<Tween>& tween);
  void PlaceEntry(Entry entry);
  void MoveTo(double time, bool silent);
  void MoveForward(double time, bool silent);
  void MoveBackward(double time);
  std::vector<double> TimesBetween(double from, double to) const;

  std::vector<Entry> entries_;  // ordered by start time, then by placement
  double duration_ = 0.0;
  double lastStart_ = 0.0;
  double head_ = 0.0;
  bool headPlaced_ = false;
};

}  // namespace anvil
