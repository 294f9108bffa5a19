/*
 * Converts equipment kinds to and from content names by table position.
 */
#include "items/catalogue/EquipmentType.h"

#include "items/catalogue/EnumNames.h"

namespace anvil {

std::string_view ToString(EquipmentType type) {
  return enum_names::NameOf(type, kEquipmentTypeNames);
}

std::optional<EquipmentType> ParseEquipmentType(std::string_view name) {
  return enum_names::Parse<EquipmentType>(name, kEquipmentTypeNames);
}

// Compares enum numbers: 1 to 9 pass, so Weapon_MainHand (23) does not.
bool IsWeaponKind(EquipmentType type) {
  return type >= EquipmentType::Weapon_Sword && type <= EquipmentType::Weapon_Staff;
}

}  // namespace anvil
