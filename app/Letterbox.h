#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

namespace anvil {

// Fits the game's logical screen (1280×720) into a window of any size with its aspect kept:
// the picture is scaled by one factor and centred, the rest is a black border. The renderer
// draws through it in output pixels (so texts and icons are rasterized at the size they are
// shown, sharp on high-DPI screens) and the input translator maps pointer positions back.
class Letterbox {
 public:
  static constexpr Vector2 kLogicalSize{1280.0f, 720.0f};

  // `outputPixels` is the drawable size in pixels; `windowPoints` the window size in the
  // units pointer events use (they differ on high-DPI screens). Both default to equal.
  Letterbox(Vector2 outputPixels, Vector2 windowPoints);
  explicit Letterbox(Vector2 outputPixels) : Letterbox(outputPixels, outputPixels) {}

  // The fitted picture.
  float scale() const { return scale_; }
  const Rect& viewport() const { return viewport_; }  // in output pixels
  Vector2 outputSize() const { return output_; }

  // Logical coordinates to output pixels and back.
  Vector2 ToOutput(Vector2 logical) const;
  Rect ToOutput(const Rect& logical) const;
  Vector2 OutputToLogical(Vector2 pixel) const;

  // Pointer positions in window points to logical coordinates; positions on the border map
  // outside 0..1280 × 0..720, and `InsidePicture` says whether a point hit the picture.
  Vector2 WindowToLogical(Vector2 windowPoint) const;
  static bool InsidePicture(Vector2 logical);
  // A touch position given as a fraction of the window (0..1 on each axis) to logical.
  Vector2 NormalizedToLogical(Vector2 fraction) const;
  // Logical coordinates to window points (where a pointer must be to hit them).
  Vector2 LogicalToWindow(Vector2 logical) const;

 private:
  Vector2 output_;
  Vector2 pointsToPixels_;
  float scale_ = 1.0f;
  Rect viewport_;
};

}  // namespace anvil
