/*
 * Answers both questions from one table, so a class's accepted kinds and its mismatch message stay
 * together in one row. Both lookups go through RowOf, which turns a class value outside the table
 * into null.
 */
#include "items/MercenaryWeaponRule.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace anvil {

namespace {

using Kind = EquipmentType;

struct ClassWeapons {
  std::vector<Kind> accepted;
  Noti mismatch;
};

// By class: Knight, Warrior, Barbarian, Paladin, Archer, WhiteMage, BlackMage, Summoner,
// Healer.
const std::array<ClassWeapons, 9>& Table() {
  // The class value is the row index: 4 finds the fifth row, with Bow, Gun and Dagger. Rows must
  // therefore keep the order of the class values.
  static const std::array<ClassWeapons, 9> table = {{
      {{Kind::Weapon_Dagger, Kind::Weapon_Sword}, Noti::Dismatch_Knight},
      {{Kind::Weapon_Polearm, Kind::Weapon_Sword}, Noti::Dismatch_Warrior},
      {{Kind::Weapon_Polearm, Kind::Weapon_Axe, Kind::Weapon_Club}, Noti::Dismatch_Barbarian},
      {{Kind::Weapon_Hammer, Kind::Weapon_Axe}, Noti::Dismatch_Paladin},
      {{Kind::Weapon_Bow, Kind::Weapon_Gun, Kind::Weapon_Dagger}, Noti::Dismatch_Archer},
      {{Kind::Weapon_Staff}, Noti::Dismatch_WhiteMage},
      {{Kind::Weapon_Staff}, Noti::Dismatch_BlackMage},
      {{Kind::Weapon_Staff}, Noti::Dismatch_Summoner},
      {{Kind::Weapon_Staff}, Noti::Dismatch_Healer},
  }};
  return table;
}

const ClassWeapons* RowOf(int mercenaryClass) {
  // The valid values are 0 to 8. A -1, which stands for no mercenary shown, ends here, so Suits
  // answers false and MismatchMessage gives none.
  if (mercenaryClass < 0 || static_cast<std::size_t>(mercenaryClass) >= Table().size()) {
    return nullptr;
  }
  return &Table()[static_cast<std::size_t>(mercenaryClass)];
}

}  // namespace

bool MercenaryWeaponRule::Suits(int mercenaryClass, EquipmentType kind) {
  const ClassWeapons* row = RowOf(mercenaryClass);
  return row && std::find(row->accepted.begin(), row->accepted.end(), kind) != row->accepted.end();
}

std::optional<Noti> MercenaryWeaponRule::MismatchMessage(int mercenaryClass) {
  const ClassWeapons* row = RowOf(mercenaryClass);
  if (!row) return std::nullopt;
  return row->mismatch;
}

}  // namespace anvil
