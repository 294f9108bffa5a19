#pragma once

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace anvil {

// Lays the live children of its object out in a grid, in sibling order, left to right and
// then down: each child gets a cell of `cellSize`, with `spacing` between cells, starting at
// the object's top-left corner moved in by `padding`. It places them again every frame, so
// children made, hidden or removed meanwhile leave no gap. The item shop list's panel carries
// one for its rows.
class GridLayout : public Component {
 public:
  Vector2 cellSize{100.0f, 40.0f};
  Vector2 spacing{0.0f, 0.0f};
  Vector2 padding{0.0f, 0.0f};
  int columns = 1;  // at least 1

  // Placing the children now; the rectangle of cell `index` inside the object.
  void Arrange();
  Rect CellRect(int index) const;

 protected:
  void Update(float deltaTime) override;
};

}  // namespace anvil
