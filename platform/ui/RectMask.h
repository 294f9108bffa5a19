#pragma once

#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace anvil {

// Clips everything under its object to the object's rectangle: what lies outside is neither
// drawn nor hit. A scroll view's viewport carries one. Used by ScrollView, Graphic and the
// front end.
class RectMask : public Component {
 public:
  // The clipping rectangle in screen pixels.
  Rect ClipRect() const;
};

}  // namespace anvil
