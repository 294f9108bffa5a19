#include "crafting/ShapeTable.h"

namespace anvil {

namespace {

// One row per ingot from 308 to 316; 0 is a shape the ingot has not.
constexpr std::array<std::array<int, ShapeTable::kShapes>, 9> kParts = {{
    {317, 318, 319, 0, 0, 0},
    {320, 325, 321, 322, 323, 324},
    {326, 0, 327, 328, 0, 329},
    {330, 331, 332, 333, 334, 335},
    {336, 0, 0, 337, 0, 0},
    {338, 339, 340, 341, 342, 343},
    {344, 345, 346, 347, 348, 349},
    {350, 0, 351, 0, 352, 0},
    {0, 0, 353, 0, 0, 0},
}};

}  // namespace

std::array<int, ShapeTable::kShapes> ShapeTable::PartsOf(int ingot) {
  if (!IsIngot(ingot)) return {};
  return kParts[static_cast<std::size_t>(ingot - kFirstIngot)];
}

int ShapeTable::PartOf(int ingot, int shape) {
  if (shape < 0 || shape >= kShapes) return 0;
  return PartsOf(ingot)[static_cast<std::size_t>(shape)];
}

}  // namespace anvil
