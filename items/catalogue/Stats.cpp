/*
 * Maps a line number to one of five name and amount pairs, which are separate fields rather than
 * an array. The three switches must agree on which number means which pair.
 */
#include "items/catalogue/Stats.h"

#include <utility>

namespace anvil {

// The reference leads into this object, so a later SetMaterial on the same line changes what it
// shows.
const std::string& Stats::MaterialName(int line) const {
  switch (line) {
    case 2:
      return material_2_name;
    case 3:
      return material_3_name;
    case 4:
      return material_4_name;
    case 5:
      return material_5_name;
    default:
      return material_1_name;
  }
}

std::int32_t Stats::MaterialAmount(int line) const {
  switch (line) {
    case 2:
      return material_2_amount;
    case 3:
      return material_3_amount;
    case 4:
      return material_4_amount;
    case 5:
      return material_5_amount;
    default:
      return material_1_amount;
  }
}

void Stats::SetMaterial(int line, std::string name, std::int32_t amount) {
  switch (line) {
    case 2:
      material_2_name = std::move(name);
      material_2_amount = amount;
      break;
    case 3:
      material_3_name = std::move(name);
      material_3_amount = amount;
      break;
    case 4:
      material_4_name = std::move(name);
      material_4_amount = amount;
      break;
    case 5:
      material_5_name = std::move(name);
      material_5_amount = amount;
      break;
    default:
      material_1_name = std::move(name);
      material_1_amount = amount;
      break;
  }
}

}  // namespace anvil
