#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "items/catalogue/EquipmentType.h"
#include "items/catalogue/ItemQuality.h"

namespace anvil {

struct MA_Item;
struct MA_ItemList;

// Which recipes the workstation lists: the equipment kind of each kind button (1 to 9 the
// weapon kinds, 11 to 16 the armour kinds), and the entries of a kind the smith may make, in
// catalogue order: those whose smith level the player has reached and whose rarity the skills
// open (Poor and Common always; Uncommon, Rare, Epic and Legendary once skill 2, 4, 7 or 9 is at
// its limit). Used by the workstation; pure rules, tested alone.
class RecipeBook {
 public:
  // A kind button's list (weapons or armour) and the kind it filters on.
  struct Kind {
    bool weapons = true;
    EquipmentType type = EquipmentType::None;
  };
  // The kind buttons' numbers, in the order they are shown.
  static const std::vector<int>& KindButtons();
  // The kind of button `id`; nothing for a number without one (0, 10, 17 and above).
  static std::optional<Kind> KindOf(int id);

  // Whether a rarity is open, asking `atLimit` whether a skill is at its limit.
  static bool RarityAllowed(ItemQuality quality, const std::function<bool(int)>& atLimit);
  // The recipes of `type` in `list` for a smith of `level`.
  static std::vector<MA_Item*> Recipes(MA_ItemList& list, EquipmentType type, int level,
                                       const std::function<bool(int)>& atLimit);
};

}  // namespace anvil
