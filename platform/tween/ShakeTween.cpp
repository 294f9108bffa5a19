/*
 * Lays out a random zigzag of offsets around an object's local position and walks along it as the
 * tween plays. CaptureStart notes the position and draws the whole path; ApplyLoop then finds its
 * point from loop and time alone, so playing back over a stretch shows the same shake. The path
 * must exist before a step can move the object.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Transform.h"

namespace anvil {

ShakeTween::ShakeTween(Transform& transform, const Settings& settings,
                       std::function<float()> random01)
    : transform_(&transform), settings_(settings), random01_(std::move(random01)) {
  settings_.duration = std::max(settings_.duration, 0.0f);
  settings_.strength = std::abs(settings_.strength);
  settings_.vibrato = std::max(settings_.vibrato, 1);
  settings_.randomness = std::clamp(settings_.randomness, 0.0f, 180.0f);
  options.ease = Ease::Linear;
}

float ShakeTween::Draw() const { return random01_ ? std::clamp(random01_(), 0.0f, 1.0f) : 0.5f; }

void ShakeTween::CaptureStart() {
  origin_ = transform_->localPosition;
  // Each shake is the stretch between two points: 10 per second for 0.5 seconds gives 5 shakes and
  // 6 points. A single shake would have no point away from the origin, hence at least 2.
  const int shakes =
      std::max(2, static_cast<int>(std::lround(settings_.vibrato * settings_.duration)));
  offsets_.assign(1, Vector2{});
  float angle = Draw() * 360.0f;
  for (int i = 0; i < shakes - 1; ++i) {
    const float fade = settings_.fadeOut ? static_cast<float>(shakes - i) / shakes : 1.0f;
    const float radians = angle * std::numbers::pi_v<float> / 180.0f;
    offsets_.push_back(Vector2{std::cos(radians), std::sin(radians)} * (settings_.strength * fade));
    angle += 180.0f + (Draw() * 2.0f - 1.0f) * settings_.randomness;
  }
  offsets_.push_back(Vector2{});
}

void ShakeTween::ApplyLoop(int loop, double cycleTime, bool /*silent*/) {
  if (offsets_.size() < 2) return;
  double progress = settings_.duration > 0.0f ? cycleTime / settings_.duration : 1.0;
  if (options.loopType == LoopType::Yoyo && loop % 2 == 1) progress = 1.0 - progress;
  const double along = static_cast<double>(EaseValue(options.ease, static_cast<float>(progress))) *
                       static_cast<double>(offsets_.size() - 1);
  // At the very end `along` equals the last index. Stopping one segment short keeps segment + 1 in
  // range, and `within` becomes 1, which lands on the closing zero.
  const auto segment =
      std::min(static_cast<std::size_t>(std::max(along, 0.0)), offsets_.size() - 2);
  const float within = static_cast<float>(along - static_cast<double>(segment));
  const Vector2 from = offsets_[segment];
  const Vector2 to = offsets_[segment + 1];
  const Vector2 offset = from + (to - from) * within;
  transform_->localPosition = {origin_.x + offset.x, origin_.y + offset.y, origin_.z};
}

}  // namespace anvil
