/*
 * Converts rarities to and from content names by table position, matching names exactly, case
 * included.
 */
#include "items/catalogue/ItemQuality.h"

#include "items/catalogue/EnumNames.h"

namespace anvil {

std::string_view ToString(ItemQuality quality) {
  return enum_names::NameOf(quality, kItemQualityNames);
}

std::optional<ItemQuality> ParseItemQuality(std::string_view name) {
  return enum_names::Parse<ItemQuality>(name, kItemQualityNames);
}

}  // namespace anvil
