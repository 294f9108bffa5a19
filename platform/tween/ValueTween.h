#pragma once

#include <functional>
#include <utility>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenValueMath.h"

namespace anvil {

// A tween of one value read and written through a getter and a setter: positions, angles,
// scales, fades, slider values, counts of visible characters. The start value is read when
// the tween first leaves its delay; a relative tween adds its end value to it.
template <class T>
class ValueTween final : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(T)>;
  // Adjusts the captured start and end values (rotations that take the short way).
  using StartAdjuster = std::function<void(T& start, T& end)>;

  ValueTween(Getter getter, Setter setter, T endValue, float duration)
      : getter_(std::move(getter)),
        setter_(std::move(setter)),
        givenEnd_(endValue),
        duration_(duration > 0.0f ? duration : 0.0f) {}

  double CycleDuration() const override { return duration_; }
  void SetStartAdjuster(StartAdjuster adjuster) { adjuster_ = std::move(adjuster); }

  // The values the tween runs between, once it has started.
  const T& startValue() const { return start_; }
  const T& endValue() const { return end_; }

 protected:
  void CaptureStart() override {
    start_ = getter_ ? getter_() : T{};
    end_ = options.relative ? TweenValueMath::Add(start_, givenEnd_) : givenEnd_;
    if (adjuster_) adjuster_(start_, end_);
  }

  void ApplyLoop(int loop, double cycleTime, bool /*silent*/) override {
    if (!setter_) return;
    double progress = duration_ > 0.0f ? cycleTime / duration_ : 1.0;
    if (options.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
    const float eased = EaseValue(options.ease, static_cast<float>(progress));
    T value = eased == 1.0f   ? end_
              : eased == 0.0f ? start_
                              : TweenValueMath::Lerp(start_, end_, eased);
    if (options.loopType == LoopType::Incremental && loop > 0) {
      const T change = TweenValueMath::Subtract(end_, start_);
      value = TweenValueMath::Add(value, TweenValueMath::Times(change, static_cast<float>(loop)));
    }
    setter_(value);
  }

 private:
  Getter getter_;
  Setter setter_;
  StartAdjuster adjuster_;
  T givenEnd_;
  T start_{};
  T end_{};
  float duration_;
};

}  // namespace anvil
