/*
 * Turns a running index into a cell rectangle and writes it into the transform of each shown
 * child, overwriting its size and its x and y.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace anvil {

Rect GridLayout::CellRect(int index) const {
  // Keeps the division and remainder below from dividing by zero.
  const int across = std::max(columns, 1);
  // With 3 columns, index 7 lands in column 7 % 3 = 1 and row 7 / 3 = 2.
  const float x = padding.x + static_cast<float>(index % across) * (cellSize.x + spacing.x);
  const float y = padding.y + static_cast<float>(index / across) * (cellSize.y + spacing.y);
  return {x, y, cellSize.x, cellSize.y};
}

void GridLayout::Arrange() {
  const Transform& own = gameObject().transform;
  // Children are placed relative to their parent's pivot point.
  const float originX = own.size.x * own.pivot.x;
  const float originY = own.size.y * own.pivot.y;
  int index = 0;
  for (const auto& child : gameObject().children()) {
    if (child->destroyed() || !child->activeSelf()) continue;
    const Rect cell = CellRect(index++);
    Transform& place = child->transform;
    place.size = {cell.width, cell.height};
    // In a parent 200 wide with pivot 0.5, a cell at x 100, 40 wide, with child pivot 0.5 gives
    // 100 + 20 - 100 = 20.
    place.localPosition.x = cell.x + cell.width * place.pivot.x - originX;
    place.localPosition.y = cell.y + cell.height * place.pivot.y - originY;
  }
}

void GridLayout::Update(float /*deltaTime*/) { Arrange(); }

}  // namespace anvil
