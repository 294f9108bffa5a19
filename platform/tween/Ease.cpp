/*
 * Computes easing curves as plain functions of progress, with no state. EaseValue clamps the
 * progress and hands it to the helper of the curve's family. Most Out forms are the In form turned
 * about the centre, and the InOut forms join two half-size pieces that meet at 0.5. The helpers
 * rely on the clamp and do not repeat it.
 */
#include "platform/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace anvil {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
// These turn progress into a sine angle. Elastic multiplies t by 10 here, so one full swing takes
// 0.3 of the progress; the InOut form multiplies by 20, so its swing takes 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

float Power(float t, int exponent) {
  float result = 1.0f;
  for (int i = 0; i < exponent; ++i) result *= t;
  return result;
}

float InPower(float t, int exponent) { return Power(t, exponent); }

// Since t - 1 is negative or zero, an even power loses the sign, and `odd` puts it back. At t =
// 0.5, exponent 2 gives 1 - 0.25 = 0.75 and exponent 3 gives 1 - 0.125 = 0.875.
float OutPower(float t, int exponent) {
  const float odd = exponent % 2 == 0 ? -1.0f : 1.0f;
  return 1.0f + odd * Power(t - 1.0f, exponent);
}

float InOutPower(float t, int exponent) {
  // The factor makes the first half end at 0.5: for exponent 3, 4 * 0.125 = 0.5, where the second
  // half begins.
  if (t < 0.5f) return Power(2.0f, exponent - 1) * Power(t, exponent);
  return 1.0f - Power(-2.0f * t + 2.0f, exponent) * 0.5f;
}

// Four parabolas of the same steepness, each shifted in time and raised so that neighbours meet at
// 1. At t = 2 / d the second arc gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Expo(Ease ease, float t) {
  switch (ease) {
    case Ease::InExpo:
      // The power never reaches zero: at t = 0 it would still leave 2^-10, about 0.001, so the end
      // value is returned outright.
      return t <= 0.0f ? 0.0f : std::exp2(10.0f * t - 10.0f);
    case Ease::OutExpo:
      return t >= 1.0f ? 1.0f : 1.0f - std::exp2(-10.0f * t);
    default:
      if (t <= 0.0f) return 0.0f;
      if (t >= 1.0f) return 1.0f;
      return t < 0.5f ? std::exp2(20.0f * t - 10.0f) * 0.5f
                      : (2.0f - std::exp2(-20.0f * t + 10.0f)) * 0.5f;
  }
}

float Circ(Ease ease, float t) {
  switch (ease) {
    case Ease::InCirc:
      // The root needs t within [0, 1]; beyond 1 its argument would turn negative and give NaN.
      return 1.0f - std::sqrt(1.0f - t * t);
    case Ease::OutCirc:
      return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
    default:
      return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                      : (std::sqrt(1.0f - Power(-2.0f * t + 2.0f, 2)) + 1.0f) * 0.5f;
  }
}

float Back(Ease ease, float t) {
  switch (ease) {
    case Ease::InBack:
      // The square term outweighs the cube early on, so the curve first dips below zero: about
      // -0.088 at t = 0.5.
      return (kBack + 1.0f) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      const float u = t - 1.0f;
      return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
    }
    default: {
      const float u = 2.0f * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1.0f) * u - kBackInOut) * 0.5f;
      const float v = u - 2.0f;
      return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) * 0.5f;
    }
  }
}

float Elastic(Ease ease, float t) {
  if (t <= 0.0f) return 0.0f;
  if (t >= 1.0f) return 1.0f;
  switch (ease) {
    case Ease::InElastic:
      return -std::exp2(10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
    case Ease::OutElastic:
      return std::exp2(-10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
    default:
      if (t < 0.5f) {
        return -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) *
               0.5f;
      }
      return std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut) *
                 0.5f +
             1.0f;
  }
}

float Bounce(Ease ease, float t) {
  switch (ease) {
    case Ease::InBounce:
      // Plays the bounce backwards and upside down, so the small hops come first.
      return 1.0f - OutBounce(1.0f - t);
    case Ease::OutBounce:
      return OutBounce(t);
    default:
      return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                      : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
  }
}

}  // namespace

float EaseValue(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::OutSine:
      return std::sin(t * kPi * 0.5f);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1.0f) * 0.5f;
    case Ease::InQuad:
      return InPower(t, 2);
    case Ease::OutQuad:
      return OutPower(t, 2);
    case Ease::InOutQuad:
      return InOutPower(t, 2);
    case Ease::InCubic:
      return InPower(t, 3);
    case Ease::OutCubic:
      return OutPower(t, 3);
    case Ease::InOutCubic:
      return InOutPower(t, 3);
    case Ease::InQuart:
      return InPower(t, 4);
    case Ease::OutQuart:
      return OutPower(t, 4);
    case Ease::InOutQuart:
      return InOutPower(t, 4);
    case Ease::InQuint:
      return InPower(t, 5);
    case Ease::OutQuint:
      return OutPower(t, 5);
    case Ease::InOutQuint:
      return InOutPower(t, 5);
    case Ease::InExpo:
    case Ease::OutExpo:
    case Ease::InOutExpo:
      return Expo(ease, t);
    case Ease::InCirc:
    case Ease::OutCirc:
    case Ease::InOutCirc:
      return Circ(ease, t);
    case Ease::InBack:
    case Ease::OutBack:
    case Ease::InOutBack:
      return Back(ease, t);
    case Ease::InElastic:
    case Ease::OutElastic:
    case Ease::InOutElastic:
      return Elastic(ease, t);
    case Ease::InBounce:
    case Ease::OutBounce:
    case Ease::InOutBounce:
      return Bounce(ease, t);
  }
  // Reached only by a value that is none of the enumerators; it then behaves as Linear.
  return t;
}

}  // namespace anvil
