#pragma once

#include "platform/scene/Component.h"

namespace anvil {

// Stacks the live children of its object top to bottom, in sibling order, and makes the object
// just tall enough to hold them; its top edge stays where it is. A child takes the height its
// live descendants reach down to (its own height when none is live), so a section whose lower
// row is hidden takes no room for it. It arranges whenever asked (Arrange) and every frame. The
// level-up notice's panel carries one for its recipe and mercenary sections.
class StackLayout : public Component {
 public:
  float paddingTop = 0.0f;
  float paddingBottom = 0.0f;
  float spacing = 0.0f;

  // Placing the children and sizing the object now.
  void Arrange();

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
