#pragma once

#include <cstdint>
#include <string>

namespace anvil {

// Stat block and five material lines of a catalogue entry. Weapons and armour use lines 1–3
// as their recipe, monsters use all five as their drop table; a line is in use when its
// amount is not 0 and names a material by its itemName.
struct Stats {
  std::int32_t damage = 0;
  std::int32_t armor = 0;
  std::int32_t durability = 0;
  std::int32_t strength = 0;
  std::int32_t dexterity = 0;
  std::int32_t charisma = 0;
  std::int32_t increaseHP = 0;
  std::int32_t increaseMP = 0;
  std::string material_1_name;
  std::int32_t material_1_amount = 0;
  std::string material_2_name;
  std::int32_t material_2_amount = 0;
  std::string material_3_name;
  std::int32_t material_3_amount = 0;
  std::string material_4_name;
  std::int32_t material_4_amount = 0;
  std::string material_5_name;
  std::int32_t material_5_amount = 0;

  // Material lines by number 1–5 (line 1 for any other number), for walks over a recipe
  // or a drop table.
  static constexpr int kLineCount = 5;
  const std::string& MaterialName(int line) const;
  std::int32_t MaterialAmount(int line) const;
  void SetMaterial(int line, std::string name, std::int32_t amount);
};

}  // namespace anvil
