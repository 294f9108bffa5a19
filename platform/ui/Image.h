#pragma once

#include <string>

#include "platform/math/Rect.h"
#include "platform/ui/Graphic.h"

namespace anvil {

// A picture on a canvas: item icons, panels, buttons, bars and cool-down overlays. The sprite
// is a resource path relative to content/ without extension ("UI/C_Knight"); an empty path
// draws a plain rectangle of `color`. Sliced images keep their border pixels unscaled
// (9-slice); filled images draw only `fillAmount` of themselves, growing from `fillOrigin`
// horizontally, vertically or radially (a clock hand sweeping from the origin side). Used by
// scene builders, the game's widgets and the front end.
class Image : public Graphic {
 public:
  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  enum class FillOrigin { Left, Right, Top, Bottom };

  // Border widths in pixels of a sliced sprite: left, top, right, bottom.
  struct SliceBorder {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    constexpr bool operator==(const SliceBorder&) const = default;
  };

  std::string sprite;
  bool preserveAspect = false;
  Type type = Type::Simple;
  SliceBorder border;
  FillMethod fillMethod = FillMethod::Horizontal;
  FillOrigin fillOrigin = FillOrigin::Left;
  bool fillClockwise = true;

  // Fill, clamped to [0, 1].
  float fillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount);

  // The part of the screen rectangle that a horizontal or vertical fill covers (the whole
  // rectangle when the image is not filled or fills radially).
  Rect FilledRect() const;
  bool HasSprite() const { return !sprite.empty(); }

 private:
  float fillAmount_ = 1.0f;
};

}  // namespace anvil
