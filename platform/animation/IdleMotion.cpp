/*
 * Computes a pose from elapsed time alone and lays it over the rest position, scale, turn and
 * colour that Start records. Update advances the clock and calls Show only when a new step begins.
 * Poses are applied to the rest values, not to the previous pose, so offsets never pile up, but a
 * position or colour set from elsewhere after Start is overwritten at the next step.
 */
#include "platform/animation/IdleMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/SpriteRenderer.h"

namespace anvil {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

}  // namespace

IdleMotion::Pose IdleMotion::PoseAt(float seconds) const {
  Pose pose;
  // A period of 0 or less holds the motion at its phase. With period 2 and phase 0.25, 3 seconds
  // give 1.75 cycles, so the looping kinds stand at 0.75 of their path.
  const float cycles = period > 0.0f ? seconds / period + phase : phase;
  const float wave = std::sin(kTau * cycles);
  switch (kind) {
    case Kind::Flicker: {
      // Two waves out of step, so the flame never repeats a plain pulse.
      const float uneven = 0.6f * wave + 0.4f * std::sin(kTau * cycles * 2.7f + 1.3f);
      // The mixed wave stays within -1 and 1, so an amount of 0.1 keeps the brightness between 0.9
      // and 1.
      pose.brightness = 1.0f - std::clamp(amount, 0.0f, 1.0f) * (0.5f + 0.5f * uneven);
      break;
    }
    case Kind::Sway:
      pose.degrees = amount * wave;
      break;
    case Kind::Bob:
      pose.offsetY = amount * wave;
      break;
    case Kind::Drift: {
      const float along = cycles - std::floor(cycles);
      // It keeps its size: a picture drawn at a new size every step is drawn anew each time.
      pose.offsetY = -amount * along;
      // Zero at both ends of the path, which hides the jump back to the start.
      pose.alpha = std::sin(std::numbers::pi_v<float> * along);
      break;
    }
    case Kind::Fly: {
      const float along = cycles - std::floor(cycles);
      pose.offsetX = amount * along;
      // Up is negative, so the climb is subtracted; five whole waves fit in a flight, so the bob
      // starts and ends at 0.
      pose.offsetY = kFlightBob * std::sin(kTau * along * 5.0f) - rise * along;
      pose.frame = static_cast<int>(std::floor(seconds * kWingBeatsPerSecond * 2.0f)) % 2;
      break;
    }
    case Kind::Fall: {
      const float along = cycles - std::floor(cycles);
      pose.offsetY = amount * along;
      pose.offsetX = 0.08f * amount * std::sin(kTau * (along * 2.0f + phase));
      // Seen whole for most of the fall, faded in at the top and out at the bottom.
      pose.alpha = std::min(1.0f, 4.0f * std::sin(std::numbers::pi_v<float> * along));
      break;
    }
  }
  return pose;
}

void IdleMotion::Start() {
  const Transform& transform = gameObject().transform;
  restPosition_ = transform.localPosition;
  restScale_ = transform.localScale;
  restDegrees_ = transform.localEulerAngles.z;
  if (const auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
    restColor_ = sprite->color;
  } else if (const auto* image = gameObject().GetComponent<Image>()) {
    restColor_ = image->color;
  }
  Show(PoseAt(0.0f));
  shownStep_ = 0;
}

void IdleMotion::Update(float deltaTime) {
  time_ += deltaTime;
  const int steps = std::max(1, stepsPerSecond);
  // At 10 steps a second, 0.27 s falls in step 2 and is posed as 0.2 s; a long frame skips the
  // steps between.
  const int step = static_cast<int>(std::floor(time_ * static_cast<float>(steps)));
  if (step == shownStep_) return;
  shownStep_ = step;
  Show(PoseAt(static_cast<float>(step) / static_cast<float>(steps)));
}

void IdleMotion::Show(const Pose& pose) {
  Transform& transform = gameObject().transform;
  transform.localPosition = {restPosition_.x + pose.offsetX, restPosition_.y + pose.offsetY,
                             restPosition_.z};
  transform.localScale = restScale_ * pose.scale;
  transform.localEulerAngles.z = restDegrees_ + pose.degrees;
  const Color shown{restColor_.r * pose.brightness, restColor_.g * pose.brightness,
                    restColor_.b * pose.brightness, restColor_.a * pose.alpha};
  if (auto* sprite = gameObject().GetComponent<SpriteRenderer>()) {
    sprite->color = shown;
    if (!frames.empty()) {
      sprite->sprite = frames[static_cast<std::size_t>(pose.frame) % frames.size()];
    }
  } else if (auto* image = gameObject().GetComponent<Image>()) {
    image->color = shown;
  }
}

}  // namespace anvil
