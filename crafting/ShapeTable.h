#pragma once

#include <array>

namespace anvil {

// The shapes an ingot can be hammered into at the anvil and the part each gives: six shape
// buttons, of which each ingot shows those its table row fills. Used by the anvil (Hammer)
// and its builder, which shows each shape with the part it makes.
class ShapeTable {
 public:
  static constexpr int kShapes = 6;
  static constexpr int kFirstIngot = 308;
  static constexpr int kLastIngot = 316;

  // Whether `id` is an ingot the anvil works.
  static bool IsIngot(int id) { return id >= kFirstIngot && id <= kLastIngot; }
  // The part shape `shape` makes of `ingot`; 0 where the ingot has no such shape.
  static int PartOf(int ingot, int shape);
  // The parts of every shape of `ingot` (0 for a shape it lacks).
  static std::array<int, kShapes> PartsOf(int ingot);
};

}  // namespace anvil
