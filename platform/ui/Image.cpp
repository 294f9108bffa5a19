#include "platform/ui/Image.h"

#include <algorithm>

namespace anvil {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::FilledRect() const {
  Rect rect = ScreenRect();
  if (type != Type::Filled || fillMethod == FillMethod::Radial360) return rect;
  if (fillMethod == FillMethod::Horizontal) {
    const float width = rect.width * fillAmount_;
    if (fillOrigin == FillOrigin::Right) rect.x += rect.width - width;
    rect.width = width;
  } else {
    const float height = rect.height * fillAmount_;
    // Vertical bars grow upward from the bottom unless they start at the top.
    if (fillOrigin != FillOrigin::Top) rect.y += rect.height - height;
    rect.height = height;
  }
  return rect;
}

}  // namespace anvil
