#pragma once

namespace anvil {

// The easing curves a tween can follow. Every curve maps progress 0 to 0 and 1 to 1; the
// Back and Elastic curves overshoot in between. Tweens and sequences use them through
// TweenHandle::SetEase.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress for linear progress `t` in [0, 1] (values outside are clamped).
float EaseValue(Ease ease, float t);

}  // namespace anvil
