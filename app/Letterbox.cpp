/*
 * Fits the logical picture into the output at one scale, centred, and maps points both ways.
 * Window points and touch fractions are first turned into output pixels, then share
 * OutputToLogical().
 */
#include "app/Letterbox.h"

#include <algorithm>

namespace anvil {

namespace {
// A window 1280 points wide with 2560 pixels gives 2, so point 100 is pixel 200; a zero size gives
// 1.
float SafeRatio(float numerator, float denominator) {
  return denominator > 0.0f ? numerator / denominator : 1.0f;
}
}  // namespace

Letterbox::Letterbox(Vector2 outputPixels, Vector2 windowPoints)
    : output_(outputPixels),
      pointsToPixels_{SafeRatio(outputPixels.x, windowPoints.x),
                      SafeRatio(outputPixels.y, windowPoints.y)} {
  // The smaller ratio lets the whole picture fit. The fallback to 1 keeps later divisions by
  // `scale_` away from zero.
  const float fit = std::min(outputPixels.x / kLogicalSize.x, outputPixels.y / kLogicalSize.y);
  scale_ = fit > 0.0f ? fit : 1.0f;
  const float width = kLogicalSize.x * scale_;
  const float height = kLogicalSize.y * scale_;
  // Leftover space is halved: 100 spare pixels leave 50 on each side.
  viewport_ = {(outputPixels.x - width) * 0.5f, (outputPixels.y - height) * 0.5f, width, height};
}

Vector2 Letterbox::ToOutput(Vector2 logical) const {
  return {viewport_.x + logical.x * scale_, viewport_.y + logical.y * scale_};
}

Rect Letterbox::ToOutput(const Rect& logical) const {
  const Vector2 corner = ToOutput(Vector2{logical.x, logical.y});
  return {corner.x, corner.y, logical.width * scale_, logical.height * scale_};
}

// Points on the bars are not clamped; they land outside the picture, which InsidePicture() can
// tell.
Vector2 Letterbox::OutputToLogical(Vector2 pixel) const {
  return {(pixel.x - viewport_.x) / scale_, (pixel.y - viewport_.y) / scale_};
}

Vector2 Letterbox::WindowToLogical(Vector2 windowPoint) const {
  return OutputToLogical({windowPoint.x * pointsToPixels_.x, windowPoint.y * pointsToPixels_.y});
}

Vector2 Letterbox::NormalizedToLogical(Vector2 fraction) const {
  return OutputToLogical({fraction.x * output_.x, fraction.y * output_.y});
}

Vector2 Letterbox::LogicalToWindow(Vector2 logical) const {
  const Vector2 pixel = ToOutput(logical);
  return {pixel.x / pointsToPixels_.x, pixel.y / pointsToPixels_.y};
}

bool Letterbox::InsidePicture(Vector2 logical) {
  return Rect{0.0f, 0.0f, kLogicalSize.x, kLogicalSize.y}.Contains(logical);
}

}  // namespace anvil
