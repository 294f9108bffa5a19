#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "items/catalogue/MA_ItemList.h"
#include "platform/scene/SingleInstance.h"

namespace anvil {

// The catalogue's list manager: the six content lists in their fixed positions (0 armour,
// 1 weapons, 2 materials, 3 monsters, 4 mercenaries, 5 quests). The game owns one manager for
// the whole run and makes it the instance at start-up; the item database, the order, vendor,
// expedition and quest managers take their lists from it. Tests install their own.
class MA_ItemListsManager : private SingleInstance<MA_ItemListsManager> {
 public:
  // Fixed positions of the lists in itemLists.
  static constexpr std::size_t kArmorList = 0;
  static constexpr std::size_t kWeaponList = 1;
  static constexpr std::size_t kMaterialList = 2;
  static constexpr std::size_t kMonsterList = 3;
  static constexpr std::size_t kMercenaryList = 4;
  static constexpr std::size_t kQuestList = 5;
  static constexpr std::size_t kListCount = 6;

  std::vector<MA_ItemList> itemLists;

  // The list whose name equals the name; the last one when several carry it; none when
  // no list matches.
  MA_ItemList* GetList(std::string_view name);
  const MA_ItemList* GetList(std::string_view name) const;

  // The list at a fixed position, or none when the manager holds fewer lists.
  MA_ItemList* ListAt(std::size_t position);
  const MA_ItemList* ListAt(std::size_t position) const;

  // The single instance. Claim makes a manager the instance when there is none and returns
  // false (leaving the present one in place) otherwise; Release gives up the place again;
  // ScopedInstance installs a test's own manager for a while.
  static MA_ItemListsManager* instance() { return Instance(); }
  using SingleInstance::Claim;
  using SingleInstance::Release;
  using SingleInstance::ScopedInstance;
};

}  // namespace anvil
