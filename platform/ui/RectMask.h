#pragma once

#include <cstdint>

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace anvil {

// Clips everything under its object to the object's rectangle: what lies outside is neither
// drawn nor hit. A scroll view's viewport carries one. Used by ScrollView, Graphic and the
// front end.
class RectMask : public Component {
 public:
  static constexpr std::uint32_t kSearchedKind = 1u << 2;  // see Component

  // The clipping rectangle in screen pixels.
  Rect ClipRect() const;
};

}  // namespace anvil
